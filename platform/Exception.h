#pragma once

#include <stdexcept>

// Base of every error the program raises itself; what() is the text shown to the user.
class Exception : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
