#include "gui/qt/qt_dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>
#include <vector>

#include "platform/text.h"

namespace gui {

namespace {

QString windowTitle(const std::string& title) {
  // An empty title shows the program's title, as the toolkit does.
  return QString::fromStdString(title.empty() ? plat::kProgramTitle : title);
}

// Full-width figures from an input method go into the box as ASCII as they are
// typed or pasted, so the box shows what the number is read from.
class HalfWidthFigures : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    input = QString::fromStdString(plat::halfWidthFigures(input.toStdString()));
    return Acceptable;
  }
};

}  // namespace

QWidget* QtDialogs::parent() const {
  if (parent_) {
    if (QWidget* w = parent_()) return w;
  }
  return QApplication::activeWindow();
}

int QtDialogs::msgBox(const std::string& prompt, int style, const std::string& title) {
  QMessageBox box(parent());
  box.setWindowTitle(windowTitle(title));
  box.setText(QString::fromStdString(prompt));
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  switch (style & 0x70) {
    case plat::vbCritical: box.setIcon(QMessageBox::Critical); break;
    case plat::vbQuestion: box.setIcon(QMessageBox::Question); break;
    case plat::vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case plat::vbInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
  }

  // The buttons in the toolkit's order, each with the answer it gives.
  struct Choice { const char* text; QMessageBox::ButtonRole role; int result; };
  std::vector<Choice> choices;
  switch (style & 7) {
    case plat::vbOKCancel:
      choices = {{"确定", QMessageBox::AcceptRole, plat::vbOK}, {"取消", QMessageBox::RejectRole, plat::vbCancel}};
      break;
    case plat::vbYesNoCancel:
      choices = {{"是(&Y)", QMessageBox::YesRole, plat::vbYes},
                 {"否(&N)", QMessageBox::NoRole, plat::vbNo},
                 {"取消", QMessageBox::RejectRole, plat::vbCancel}};
      break;
    case plat::vbYesNo:
      choices = {{"是(&Y)", QMessageBox::YesRole, plat::vbYes}, {"否(&N)", QMessageBox::NoRole, plat::vbNo}};
      break;
    default:
      choices = {{"确定", QMessageBox::AcceptRole, plat::vbOK}};
      break;
  }
  std::vector<QPushButton*> buttons;
  for (const Choice& c : choices) buttons.push_back(box.addButton(QString::fromUtf8(c.text), c.role));
  size_t def = 0;
  if (style & plat::vbDefaultButton3) def = 2;
  else if (style & plat::vbDefaultButton2) def = 1;
  if (def >= buttons.size()) def = 0;
  box.setDefaultButton(buttons[def]);
  // Escape answers Cancel where there is one, else No; a lone OK answers OK.
  QPushButton* escape = buttons.back();
  if (choices.size() == 2 && choices[0].result == plat::vbYes) escape = buttons[1];
  box.setEscapeButton(escape);

  box.exec();
  QAbstractButton* clicked = box.clickedButton();
  for (size_t i = 0; i < buttons.size(); ++i)
    if (clicked == buttons[i]) return choices[i].result;
  // Closed some other way: the escape answer.
  for (size_t i = 0; i < buttons.size(); ++i)
    if (escape == buttons[i]) return choices[i].result;
  return plat::vbCancel;
}

std::string QtDialogs::inputBox(const std::string& prompt, const std::string& title,
                                const std::string& defaultText, bool numeric) {
  QDialog dlg(parent());
  dlg.setWindowTitle(windowTitle(title));
  dlg.setWindowModality(Qt::ApplicationModal);
  auto* layout = new QVBoxLayout(&dlg);
  auto* label = new QLabel(QString::fromStdString(prompt), &dlg);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  auto* edit = new QLineEdit(QString::fromStdString(defaultText), &dlg);
  // No context menu, as in the program's own boxes: Qt's would be in English.
  edit->setContextMenuPolicy(Qt::NoContextMenu);
  if (numeric) edit->setValidator(new HalfWidthFigures(edit));
  edit->selectAll();
  auto* buttons = new QDialogButtonBox(&dlg);
  QPushButton* ok = buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
  ok->setDefault(true);
  layout->addWidget(label);
  layout->addWidget(edit);
  layout->addWidget(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
  dlg.setMinimumWidth(360);
  edit->setFocus();
  if (dlg.exec() != QDialog::Accepted) return "";
  return edit->text().toStdString();
}

void showFailure(const std::string& message) {
  QtDialogs().msgBox(message, plat::vbOKOnly + plat::vbCritical, plat::kProgramTitle);
}

}  // namespace gui
