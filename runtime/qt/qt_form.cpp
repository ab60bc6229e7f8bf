#include "runtime/qt/qt_form.h"

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QComboBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <limits>
#include <stdexcept>
#include <utility>

#include "runtime/form_rules.h"
#include "runtime/qt/qt_accessible.h"
#include "runtime/qt/qt_fonts.h"
#include "runtime/qt/qt_geometry.h"
#include "runtime/qt/qt_widgets.h"

namespace runtime::qt {
namespace {

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

Qt::Alignment ToQtAlignment(Alignment alignment) {
  // Captions stand at the top of their label, as on the classic form.
  switch (alignment) {
    case Alignment::Right:
      return Qt::AlignRight | Qt::AlignTop;
    case Alignment::Center:
      return Qt::AlignHCenter | Qt::AlignTop;
    case Alignment::Left:
      break;
  }
  return Qt::AlignLeft | Qt::AlignTop;
}

// An entry keeps whatever is typed or pasted into it, however long: a line
// edit would otherwise cut it at 32,767 characters and the rest would go
// unread.
void KeepWholeText(QLineEdit* edit) { edit->setMaxLength(std::numeric_limits<int>::max()); }

QComboBox* CreateCombo(const ControlDefinition& control, QWidget* parent) {
  auto* combo = new QComboBox(parent);
  combo->setEditable(control.combo_style == ComboStyle::DropDown);
  if (QLineEdit* edit = combo->lineEdit()) KeepWholeText(edit);
  // Typed text is read as typed: no inline completion from the items, and
  // Enter adds no item.
  combo->setCompleter(nullptr);
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->setCurrentIndex(-1);
  return combo;
}

QLabel* CreateLabel(const ControlDefinition& control, QWidget* parent) {
  QLabel* label = nullptr;
  if (IsBoxLabel(control)) {
    std::optional<QColor> background;
    if (control.back_color) {
      background =
          QColor(control.back_color->red, control.back_color->green, control.back_color->blue);
    }
    label = new BoxLabel(control.border == Border::FixedSingle, background, parent);
  } else {
    label = new QLabel(parent);
  }
  label->setTextFormat(Qt::PlainText);
  label->setText(ToQString(control.caption));
  label->setAlignment(ToQtAlignment(control.alignment));
  label->setWordWrap(false);
  label->setFocusPolicy(Qt::NoFocus);
  return label;
}

// Makes a font the application's for as long as it lives, then puts the
// one before back.
class ApplicationFontWhileBuilding {
 public:
  explicit ApplicationFontWhileBuilding(const QFont& font) : before_(QApplication::font()) {
    QApplication::setFont(font);
  }
  ~ApplicationFontWhileBuilding() { QApplication::setFont(before_); }
  ApplicationFontWhileBuilding(const ApplicationFontWhileBuilding&) = delete;
  ApplicationFontWhileBuilding& operator=(const ApplicationFontWhileBuilding&) = delete;

 private:
  const QFont before_;
};

// A widget of the control's kind in parent, with its caption.
QWidget* CreateWidget(const ControlDefinition& control, QWidget* parent) {
  switch (control.kind) {
    case ControlKind::TextBox: {
      auto* edit = new QLineEdit(parent);
      KeepWholeText(edit);
      edit->setText(ToQString(control.caption));
      return edit;
    }
    case ControlKind::ComboBox:
      return CreateCombo(control, parent);
    case ControlKind::Label:
      return CreateLabel(control, parent);
    case ControlKind::Frame:
      return new FrameBox(ToQString(control.caption), parent);
    case ControlKind::CommandButton:
      return new CommandButton(ToQString(control.caption), parent);
  }
  throw std::logic_error("a control of no kind");
}

}  // namespace

QtForm::QtForm(const FormDefinition& definition, FormEvents events, ErrorReporter report)
    : FormBase(definition, std::move(events), std::move(report)),
      window_((InstallAccessibleRoles(), std::make_unique<FormWindow>())),
      announcer_(std::make_unique<Announcer>(window_.get())),
      decimal_separator_(QLocale::system().decimalPoint().toStdString()) {
  SetUpWindow();
  // The controls are made while the application's font is the form's, and
  // then the user's font is put back: a line edit lays out its empty text in
  // the application's font before it takes its own, and the user's font
  // would be loaded for that alone. Tool tips and message boxes keep the
  // user's font.
  const ApplicationFontWhileBuilding building(window_->font());
  widgets_.assign(definition.controls.size(), nullptr);
  Build();
}

QtForm::~QtForm() = default;

void QtForm::SetUpWindow() {
  window_->setObjectName(ToQString(definition().name));
  window_->setWindowTitle(ToQString(definition().caption));
  window_->setFont(FontFor(definition().font, StandInsFor(definition(), definition().font.face)));
  // Nothing lays the controls out, so the window keeps its size.
  window_->setFixedSize(
      TwipsToRect({0, 0, definition().client_width, definition().client_height}).size());
  SetIcon(definition().icon_png);
}

void QtForm::SetIcon(std::string_view png) {
  if (png.empty()) return;
  // Read as the PNG it is, by Qt's own reader: told the format and not to
  // guess it, the reader asks no image plugin, so none is loaded.
  QByteArray bytes = QByteArray::fromRawData(png.data(), static_cast<qsizetype>(png.size()));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "png");
  reader.setAutoDetectImageFormat(false);
  const QImage image = reader.read();
  if (!image.isNull()) window_->setWindowIcon(QPixmap::fromImage(image));
}

void QtForm::CreateControl(ControlId id) {
  const ControlDefinition& control = definition().controls[id.index];
  QWidget* parent = control.container ? widget(*control.container) : window_.get();
  QWidget* made = CreateWidget(control, parent);
  widgets_[id.index] = made;
  made->setObjectName(ToQString(control.name));
  made->setGeometry(TwipsToRect(control.rect));
  if (control.font)
    made->setFont(FontFor(*control.font, StandInsFor(definition(), control.font->face)));
  if (!control.tool_tip.empty()) made->setToolTip(ToQString(control.tool_tip));
  if (auto* button = qobject_cast<QPushButton*>(made)) {
    QObject::connect(button, &QPushButton::clicked, window_.get(), [this, id] { Click(id); });
  }
}

void QtForm::NameEntry(ControlId label, ControlId entry) {
  static_cast<QLabel*>(widget(label))->setBuddy(widget(entry));
}

void QtForm::DescribeUnit(ControlId entry, std::string_view unit) {
  widget(entry)->setAccessibleDescription(ToQString(unit));
}

void QtForm::DrawLines(ControlId container, std::vector<LineDefinition> lines) {
  new LinesWidget(std::move(lines), widget(container));
}

void QtForm::SetTabOrder(const std::vector<ControlId>& order) {
  for (std::size_t i = 1; i < order.size(); ++i) {
    QWidget::setTabOrder(widget(order[i - 1]), widget(order[i]));
  }
}

void QtForm::Show(std::optional<ControlId> first) {
  if (first) widget(*first)->setFocus();
  window_->show();
  window_->activateWindow();
}

void QtForm::ShowError(const UncaughtError& error) {
  QMessageBox box(QMessageBox::Critical, ToQString(definition().caption),
                  QString::fromStdString(error.message), QMessageBox::NoButton, window_.get());
  // The button in the window's language, not in Qt's.
  QPushButton* ok =
      box.addButton(ToQString(definition().error_messages.button), QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  // The focus back where it was once the box is closed (Hesapla, for a
  // failed calculation): not every platform activates the window again.
  QPointer<QWidget> focus = QApplication::focusWidget();
  box.exec();
  window_->activateWindow();
  if (focus != nullptr && window_->isAncestorOf(focus)) focus->setFocus(Qt::OtherFocusReason);
}

QWidget* QtForm::widget(ControlId control) const { return widgets_.at(control.index); }

std::string QtForm::ControlText(ControlId control) const {
  QWidget* w = widget(control);
  if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text().toStdString();
  if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentText().toStdString();
  if (auto* label = qobject_cast<QLabel*>(w)) return label->text().toStdString();
  throw std::logic_error("Text of a control that holds none");
}

void QtForm::AppendItem(ControlId control, std::string_view item) {
  auto* combo = static_cast<QComboBox*>(widget(control));
  // QComboBox selects the first item added to an empty list and shows it in
  // the edit field; the list only grows here.
  const int selected = combo->currentIndex();
  const QString edit_text = combo->currentText();
  combo->addItem(ToQString(item));
  if (combo->currentIndex() != selected) combo->setCurrentIndex(selected);
  if (combo->isEditable() && combo->currentText() != edit_text) combo->setEditText(edit_text);
}

void QtForm::ShowCaption(ControlId control, std::string_view caption) {
  static_cast<QLabel*>(widget(control))->setText(ToQString(caption));
}

void QtForm::ShowDescription(ControlId control, std::string_view description) {
  QWidget* w = widget(control);
  const QString words = ToQString(description);
  w->setToolTip(words);
  w->setAccessibleDescription(words);
}

void QtForm::Speak(std::string_view words) { announcer_->Announce(ToQString(words)); }

void QtForm::ShowForeColor(ControlId control, conversions::Rgb color) {
  QWidget* w = widget(control);
  QPalette palette = w->palette();
  palette.setColor(QPalette::WindowText, QColor(color.red, color.green, color.blue));
  w->setPalette(palette);
}

}  // namespace runtime::qt
