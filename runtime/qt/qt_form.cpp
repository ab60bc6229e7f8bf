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

}  // namespace

QtForm::QtForm(const FormDefinition& definition, FormEvents events, ErrorReporter report)
    : definition_(definition),
      events_(std::move(events)),
      report_(std::move(report)),
      window_((InstallAccessibleRoles(), std::make_unique<FormWindow>())),
      announcer_(std::make_unique<Announcer>(window_.get())),
      decimal_separator_(QLocale::system().decimalPoint().toStdString()) {
  CheckDefinition(definition, events_);
  window_->setObjectName(ToQString(definition.name));
  window_->setWindowTitle(ToQString(definition.caption));
  window_->setFont(FontFor(definition.font));
  // Nothing lays the controls out, so the window keeps its size.
  window_->setFixedSize(
      TwipsToRect({0, 0, definition.client_width, definition.client_height}).size());
  SetIcon(definition.icon_png);

  // The controls are made while the application's font is the form's, and
  // then the user's font is put back: a line edit lays out its empty text in
  // the application's font before it takes its own, and the user's font
  // would be loaded for that alone. Tool tips and message boxes keep the
  // user's font.
  const ApplicationFontWhileBuilding building(window_->font());
  widgets_.assign(definition.controls.size(), nullptr);
  for (ControlId id : CreationOrder(definition)) {
    const ControlDefinition& control = definition.controls[id.index];
    QWidget* parent = control.container ? widgets_[control.container->index] : window_.get();
    widgets_[id.index] = CreateControl(control, parent);
  }

  // In a checked definition only labels name entries.
  for (std::size_t i = 0; i < definition.controls.size(); ++i) {
    const ControlDefinition& control = definition.controls[i];
    if (!control.names_entry) continue;
    static_cast<QLabel*>(widgets_[i])->setBuddy(widgets_[control.names_entry->index]);
  }
  // A unit is told with its entry, as the entry's description.
  for (const ControlDefinition& control : definition.controls) {
    if (!control.unit_of) continue;
    widgets_.at(control.unit_of->index)->setAccessibleDescription(ToQString(control.caption));
  }

  std::vector<std::vector<LineDefinition>> lines_by_container(widgets_.size());
  for (const LineDefinition& line : definition.lines) {
    lines_by_container[line.container.index].push_back(line);
  }
  for (std::size_t i = 0; i < widgets_.size(); ++i) {
    if (!lines_by_container[i].empty())
      new LinesWidget(std::move(lines_by_container[i]), widgets_[i]);
  }

  SetTabOrder();
  ConnectClicks();
  if (!report_) {
    report_ = [window = window_.get(), title = ToQString(definition.caption),
               button = ToQString(definition.error_messages.button)](const UncaughtError& error) {
      QMessageBox box(QMessageBox::Critical, title, QString::fromStdString(error.message),
                      QMessageBox::NoButton, window);
      // The button in the window's language, not in Qt's.
      QPushButton* ok = box.addButton(button, QMessageBox::AcceptRole);
      box.setDefaultButton(ok);
      box.setEscapeButton(ok);
      box.exec();
    };
  }
}

QtForm::~QtForm() = default;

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

QWidget* QtForm::CreateControl(const ControlDefinition& control, QWidget* parent) {
  QWidget* widget = nullptr;
  switch (control.kind) {
    case ControlKind::TextBox: {
      auto* edit = new QLineEdit(parent);
      KeepWholeText(edit);
      edit->setText(ToQString(control.caption));
      widget = edit;
      break;
    }
    case ControlKind::ComboBox:
      widget = CreateCombo(control, parent);
      break;
    case ControlKind::Label:
      widget = CreateLabel(control, parent);
      break;
    case ControlKind::Frame: {
      widget = new FrameBox(ToQString(control.caption), parent);
      break;
    }
    case ControlKind::CommandButton:
      widget = new CommandButton(ToQString(control.caption), parent);
      break;
  }
  widget->setObjectName(ToQString(control.name));
  widget->setGeometry(TwipsToRect(control.rect));
  if (control.font) widget->setFont(FontFor(*control.font));
  if (!control.tool_tip.empty()) widget->setToolTip(ToQString(control.tool_tip));
  return widget;
}

void QtForm::SetTabOrder() {
  const std::vector<ControlId> order = FocusOrder(definition_);
  for (std::size_t i = 1; i < order.size(); ++i) {
    QWidget::setTabOrder(widget(order[i - 1]), widget(order[i]));
  }
  if (!order.empty()) widget(order.front())->setFocus();
}

void QtForm::ConnectClicks() {
  // In a checked definition every click handler is bound to a button.
  for (const ClickHandler& click : events_.clicks) {
    auto* button = static_cast<QPushButton*>(widget(click.control));
    const EventHandler* handler = &click.handler;
    QObject::connect(button, &QPushButton::clicked, window_.get(),
                     [this, handler] { Raise(*handler); });
  }
}

void QtForm::Raise(const EventHandler& handler) {
  RaiseEvent(handler, *this, definition_.error_messages, report_);
}

void QtForm::Start() {
  load_.Raise([this] { Raise(events_.load); });
  window_->show();
  window_->activateWindow();
}

QWidget* QtForm::widget(ControlId control) const { return widgets_.at(control.index); }

std::string QtForm::Text(ControlId control) const {
  QWidget* w = widget(control);
  if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text().toStdString();
  if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentText().toStdString();
  if (auto* label = qobject_cast<QLabel*>(w)) return label->text().toStdString();
  throw std::logic_error("Text of a control that holds none");
}

void QtForm::AddItem(ControlId control, std::string_view item) {
  RequireKind(definition_, control, ControlKind::ComboBox, "AddItem");
  auto* combo = static_cast<QComboBox*>(widget(control));
  // QComboBox selects the first item added to an empty list and shows it in
  // the edit field; the list only grows here.
  const int selected = combo->currentIndex();
  const QString edit_text = combo->currentText();
  combo->addItem(ToQString(item));
  if (combo->currentIndex() != selected) combo->setCurrentIndex(selected);
  if (combo->isEditable() && combo->currentText() != edit_text) combo->setEditText(edit_text);
}

void QtForm::SetCaption(ControlId control, std::string_view caption) {
  RequireKind(definition_, control, ControlKind::Label, "SetCaption");
  static_cast<QLabel*>(widget(control))->setText(ToQString(caption));
}

void QtForm::SetDescription(ControlId control, std::string_view description) {
  QWidget* w = widget(control);
  const QString words = ToQString(description);
  w->setToolTip(words);
  w->setAccessibleDescription(words);
}

void QtForm::Announce(std::string_view words) { announcer_->Announce(ToQString(words)); }

void QtForm::SetForeColor(ControlId control, Rgb color) {
  QWidget* w = widget(control);
  QPalette palette = w->palette();
  palette.setColor(QPalette::WindowText, QColor(color.red, color.green, color.blue));
  w->setPalette(palette);
}

}  // namespace runtime::qt
