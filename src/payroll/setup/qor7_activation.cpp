// The activation: the fields every command starts from, the period labels, and the
// dispatch over the command codes; the node load that the personal data screen and
// the wage computation start from.
#include "payroll/setup/qor7.h"
#include "platform/text.h"

void Qor7::Form_Activate() {
  nextListedNode = 0;
  selectedNodeRow = 1;
  nodePicked = 0;
  bb2.setCaption(std::to_string(m_.payrollYear));
  bb3.setCaption(std::to_string(m_.payrollMonth));
  for (plat::Label* l : {&lb8, &Lb2, &Lb3, &lb4, &La9}) l->setCaption("");
  La7.setCaption(std::to_string(m_.payrollYear));
  La8.setCaption(std::to_string(m_.payrollMonth));
  // Every exit hides its frames; a window shown for a new command starts bare.
  hideFrames();

  switch (m_.commandCode) {
    case kPassword:
    case kPasswordChange:
      setUpPassword();
      break;
    case kStructure:
      setUpStructure();
      break;
    case kItems:
      setUpItems();
      break;
    case kPersonal:
      loadNodes();
      setUpPersonal();
      break;
    case kComputation:
      loadNodes();
      computeWages();
      break;
    case kCarry:
      carryMonth();
      break;
    default:
      // No screen belongs to any other code: the window must not stay up empty.
      hide();
      app().show("qor2");
      break;
  }
}

void Qor7::hideFrames() {
  for (plat::Control* c : std::initializer_list<plat::Control*>{&Fm8, &fm1, &fm2, &fm4, &fm3, &fm5,
                                                                 &fm221, &Li2, &Li3, &Li4})
    c->setVisible(false);
}

void Qor7::loadNodes() {
  const int n = m_.nextPayrollNode;
  for (int r = 1; r <= n - 1; ++r) {
    const GxRecord g = readGx(r);
    row(r).code = plat::trim(g.nodeCode);
    row(r).name = g.nodeName;
    nodeRecordNumbers[r] = static_cast<std::int16_t>(r);
  }
  // A node that another node extends is a department or a team with members: it is
  // left out of the list, which keeps the nodes to compute and to enter data for.
  for (size_t width : {size_t{2}, size_t{4}}) {
    int r = 1;
    while (r <= n - 2) {
      const std::string code = row(r).code;
      const std::string head = plat::left(code, width);
      if (!code.empty() && head == plat::left(row(r + 1).code, width)) {
        row(r).code.clear();
        row(r).name.clear();
        while (r + 1 <= n - 1 && plat::left(row(r + 1).code, width) == head) ++r;
      }
      ++r;
    }
  }
  int k = 1;
  for (int r = 1; r <= n - 1; ++r) {
    if (row(r).code.empty()) continue;
    ListedNode& listed = listedNodes[k];
    listed.code = row(r).code;
    listed.name = row(r).name;
    listed.record = nodeRecordNumbers[r];
    ++k;
  }
  nextListedNode = static_cast<std::int16_t>(k);
  loadItemDefinitions();
}
