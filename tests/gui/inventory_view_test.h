// Fixture for runs of the whole program in the Qt view, offscreen, on books started
// in March 2009, with the inventory fixture's month files at hand.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gui/qt/qt_view.h"
#include "gui/qt_test_app.h"
#include "inventory/costing/qor14_fixture.h"

class InventoryViewTest : public InventoryTest {
 protected:
  void SetUp() override {
    guitest::qtApp();
    startedBooks();
  }
  void showView() { view = std::make_unique<gui::QtView>(app()); }
  // A run shown in the view with 设置与修改表项目 open: the payroll password set up
  // blank first, as a new user does.
  void openPayrollItems() {
    run();
    showView();
    menu("cd71");
    user->key("qor7.wb29", plat::kKeyReturn);
    ASSERT_EQ(shown(), "qor2");
    menu("cd722");
    ASSERT_EQ(shown(), "qor7");
  }
  QWidget* widgetOf(const std::string& ref) { return view->widget(user->control(ref)); }
  // Where a real key goes: the widget Qt holds the keyboard focus on in the window.
  QWidget* keyTarget(const std::string& window) { return view->window(app().form(window))->focusWidget(); }

  std::unique_ptr<gui::QtView> view;
};
