// The Qt view of the forms model: every plat::Form becomes a top-level window and
// every control a widget. Model changes reach the widgets through the view
// interfaces; everything a user does with the widgets goes back through
// plat::UserInput, never by letting a widget change itself, so that the windows see
// the same events in the same order as under the test driver.
#pragma once

#include <QWidget>
#include <functional>
#include <map>
#include <memory>

#include "platform/busy.h"
#include "platform/forms/forms.h"
#include "platform/forms/input.h"

class QAction;
class QMenu;
class QMenuBar;

namespace gui {

class QtView;

// One window of the program.
class FormWindow : public QWidget, public plat::FormView, public plat::ControlView {
 public:
  FormWindow(QtView& view, plat::Form& form);
  ~FormWindow() override;

  plat::Form& form() const { return form_; }
  // The widget that shows a control (nullptr for menu entries and unknown ones).
  QWidget* widgetOf(const plat::Control& c) const;
  // The action of a menu entry.
  QAction* actionOf(const plat::Menu& m) const;
  QMenuBar* menuBar() const { return menuBar_; }
  // The area the controls sit in (below the menu bar).
  QWidget* content() const { return content_; }

  // plat::FormView
  void formChanged(plat::Form& f, plat::Prop p) override;
  void controlAdded(plat::Control& c) override;
  void controlRemoved(plat::Control& c) override;
  void focusChanged(plat::Control* c) override;
  // plat::ControlView
  void changed(plat::Control& c, plat::Prop p) override;
  void listEdited(plat::Control& c, plat::ListEdit e, int index) override;

  // Gives the Qt focus to the widget of the model's focused control.
  void syncFocus();
  // Stops listening to the model (before the model goes away).
  void detach();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* createWidget(plat::Control& c);
  QWidget* parentFor(const plat::Control& c);
  void apply(plat::Control& c, plat::Prop p);
  void applyAll(plat::Control& c);
  void applyGeometry(plat::Control& c, QWidget* w);
  void applyColors(plat::Control& c, QWidget* w);
  void applyFormGeometry();
  void restack(QWidget* parent);
  void syncEditor(plat::Control& c);
  void rebuildMenus();
  void addMenuEntries(QWidget* into, const std::vector<plat::Menu*>& entries);
  void applyMenu(plat::Menu& m);
  void watch(QWidget* w, plat::Control& c);

  // The grid scroll bar a wheel over the control moves (nullptr when none).
  plat::ScrollBar* barBeside(const plat::Control& c) const;
  bool onMouse(plat::Control* c, QWidget* w, QEvent* e);
  // The character position of a text box under a point of its widget.
  int charAt(plat::Control& c, QWidget* w, QPointF local) const;
  bool onFormMouse(QEvent* e);
  bool onKey(QKeyEvent* e);
  bool onInputMethod(plat::Control* c, QEvent* e);
  void onScrollAction(plat::ScrollBar& s, int action);
  void onScrollReleased(plat::ScrollBar& s);

  QtView& view_;
  plat::Form& form_;
  QMenuBar* menuBar_ = nullptr;
  QWidget* content_ = nullptr;
  std::map<const plat::Control*, QWidget*> widgets_;
  std::map<const QObject*, plat::Control*> owners_;
  std::map<const plat::Menu*, QAction*> actions_;
  std::vector<QObject*> menuObjects_;
  bool applying_ = false;          // model -> widget updates in progress
  plat::Control* pressed_ = nullptr;  // the control a mouse button went down on
  plat::Control* editorFocus_ = nullptr;  // the text box that has the focus
  bool detached_ = false;
};

// The system's clipboard, for the text boxes' copy, cut and paste, and its primary
// selection where the platform has one (X11); elsewhere that is left alone.
class QtClipboard : public plat::Clipboard {
 public:
  std::string text() const override;
  void setText(const std::string& t) override;
  std::string selectionText() const override;
  void setSelectionText(const std::string& t) override;
};

// The view of the whole program. It also shows that a long action is working
// (plat::BusyView): the wait cursor from the first sign until the action ends or
// waits for the user, and the windows repainted while it runs.
class QtView : public plat::AppView, public plat::BusyView {
 public:
  // Attaches to the application (and to the windows it already has), and becomes
  // the busy indicator.
  explicit QtView(plat::Application& app);
  // Detaches; must go before the application does.
  ~QtView() override;
  QtView(const QtView&) = delete;
  QtView& operator=(const QtView&) = delete;

  plat::Application& app() const { return app_; }
  plat::UserInput& input() { return input_; }

  // Called when the program ends (the event loop quits there).
  void setOnEnded(std::function<void()> f) { onEnded_ = std::move(f); }

  FormWindow* window(const plat::Form& f) const;
  QWidget* widget(const plat::Control& c) const;
  // The window of the visible form (dialogs centre on it).
  QWidget* visibleWindow() const;

  // plat::AppView
  void formCreated(plat::Form& f) override;
  void formShown(plat::Form& f) override;
  void formHidden(plat::Form& f) override;
  void ended() override;

  // plat::BusyView
  void working() override;
  void done() override;
  // True while a long action lets the windows repaint: nothing the user does and no
  // timer may start another action then.
  bool repainting() const { return repainting_; }

 private:
  plat::Application& app_;
  plat::UserInput input_;
  QtClipboard clipboard_;
  std::map<const plat::Form*, std::unique_ptr<FormWindow>> windows_;
  std::function<void()> onEnded_;
  QObject loopWatch_;  // holds the connection to the event loop's waits
  bool waitCursor_ = false;
  bool repainting_ = false;
  bool loopWaited_ = false;  // an event loop blocked and has not woken since
};

}  // namespace gui
