/*
 * Shows the model's spectrum as an editable chart, with its sum below as a selectable formula. The
 * chart holds the number of terms in the sum, and the formula is rebuilt from that, the model's
 * positions and the phase-form switch. Slider changes reach the formula through a frame pacer,
 * while the switch, a new term count, a language change and showing the window rebuild it
 * directly.
 */
#include "SpectrumWindow.h"

#include "Application.h"
#include "Formula.h"
#include "FramePace.h"
#include "SpectrumView.h"
#include "SynthesisModel.h"
#include "TermsMask.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

TSpectrumWindow::TSpectrumWindow(TSynthesisModel &Model, QWidget *Owner)
    : QWidget(Owner, Qt::Tool)
    , FModel(Model)
{
    setObjectName(QStringLiteral("SpectrumWindow"));
    setWindowTitle(tr("Spectrum"));

    FView = new TSpectrumView(Model, this);
    FDecibels = new QCheckBox(tr("Amplitude in &dB"), this);
    FDecibels->setObjectName(QStringLiteral("SpectrumDecibels"));
    FPhaseForm = new QCheckBox(tr("Formula in &amplitude-phase form"), this);
    FPhaseForm->setObjectName(QStringLiteral("SpectrumPhaseForm"));
    FFormula = new QLabel(this);
    FFormula->setObjectName(QStringLiteral("SpectrumFormula"));
    // A teacher copies it into a worksheet.
    FFormula->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Plain text keeps QLabel from taking characters such as < in a formula for markup.
    FFormula->setTextFormat(Qt::PlainText);
    FFormula->setWordWrap(true);

    // Decibels concern the chart alone; ShowFormula never reads this box.
    connect(FDecibels, &QCheckBox::toggled, FView, &TSpectrumView::SetDecibels);
    connect(FPhaseForm, &QCheckBox::toggled, this, [this] { Guarded([this] { ShowFormula(); }); });
    // A new text lays the window out again, which cost a slider step many times what the chart
    // does.
    FFormulaPace = new TFramePace([this] { Guarded([this] { ShowFormula(); }); }, this);
    // A hidden window skips the work; showEvent catches up on what it missed.
    connect(&Model, &TSynthesisModel::Synthesised, this, [this] {
        if (isVisible())
            FFormulaPace->Request();
    });

    auto *Layout = new QVBoxLayout(this);
    Layout->addWidget(FView, 1);
    auto *Switches = new QHBoxLayout;
    Switches->addWidget(FDecibels);
    Switches->addWidget(FPhaseForm);
    Switches->addStretch(1);
    Layout->addLayout(Switches);
    Layout->addWidget(FFormula);
    setTabOrder(FView, FDecibels);
    setTabOrder(FDecibels, FPhaseForm);
    setTabOrder(FPhaseForm, FFormula);
    // The window opens with the stems taking the keys.
    FView->setFocus(Qt::OtherFocusReason);

    // Filled before the first show, so a size hint taken earlier already counts the text.
    ShowFormula();
}

void TSpectrumWindow::SetHighlighted(int K)
{
    FView->SetHighlighted(K);
}

void TSpectrumWindow::SetTermsInSum(int N)
{
    // The view must have N first, as ShowFormula reads the count back from it.
    FView->SetTermsInSum(N);
    ShowFormula();
}

QImage TSpectrumWindow::SpectrumImage() const
{
    return FView->SpectrumImage();
}

void TSpectrumWindow::ShowFormula()
{
    const QString Formula = ShownFormula(TermsMask::Masked(FModel.Positions(), FView->TermsInSum()),
        FPhaseForm->isChecked() ? fsAmplitudePhase : fsCosSin);
    // Setting an equal text is skipped, which spares the layout and keeps the accessible name in
    // step with the label.
    if (FFormula->text() != Formula) {
        FFormula->setText(Formula);
        FFormula->setAccessibleName(tr("Formula: %1").arg(Formula));
    }
}

void TSpectrumWindow::changeEvent(QEvent *Event)
{
    if (Event->type() == QEvent::LanguageChange)
        ShowFormula();
    QWidget::changeEvent(Event);
}

void TSpectrumWindow::showEvent(QShowEvent *Event)
{
    // Positions may have changed while the window was hidden, so the text is renewed before it
    // appears.
    ShowFormula();
    QWidget::showEvent(Event);
}

void TSpectrumWindow::keyPressEvent(QKeyEvent *Event)
{
    if (Event->key() == Qt::Key_Escape) {
        close();
        // Escape is used up here and doesn't reach the base class.
        return;
    }
    QWidget::keyPressEvent(Event);
}
