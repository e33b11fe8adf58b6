// The structure screen (721): departments, teams and employees added one at a time
// and deleted with the nodes under them. After every change the GX file holds the
// nodes in records 1 to nextPayrollNode - 1 in code order, gxfs holds the count, and
// the computation is marked pending.
#include <algorithm>
#include <utility>
#include <vector>

#include "data/counts.h"
#include "payroll/node_labels.h"
#include "payroll/setup/qor7.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "data/work_list.h"

// On this screen every node is listed, so the list end is the node end. fillListsAndReload fills
// Li1 and the cache from the GX file.
void Qor7::setUpStructure() {
  fm1.setVisible(true);
  bq8.setCaption(m_.companyName);
  nextListedNode = m_.nextPayrollNode;
  fillListsAndReload();
  wb2.setFocus();
}

void Qor7::clearEntry() {
  currentCode.clear();
  currentName.clear();
  codePrefix2.clear();
  codePrefix4.clear();
  wb2.setText("");
  wb1.setText("");
}

// Accepts only a trimmed code of 2, 4 or 6 characters that no node already has. It sets
// currentCode and its 2- and 4-character prefixes. On any refusal currentCode ends up empty, which
// is what wb2_KeyDown tests. An empty code is refused without a message.
bool Qor7::codeCheck() {
  currentCode = plat::trim(wb2.text());
  const size_t length = plat::len(currentCode);
  // The code field holds 6 bytes: a code with two-byte characters that would not fit
  // is refused like a code of the wrong length, so a stored code is never cut.
  if ((length != 2 && length != 4 && length != 6) || plat::byteLength(currentCode) > 6) {
    if (!currentCode.empty()) {
      bq5.setCaption(kCodeLengthWrong);
      clearEntry();
    }
    return false;
  }
  // For "010203" the prefixes are "01" and "0102". For "0102" both are computed, and only
  // codePrefix2 is used later.
  codePrefix2 = plat::left(currentCode, 2);
  codePrefix4 = plat::left(currentCode, 4);
  // Resets the picked state, so an1_Click will add this typed code instead of treating it as a
  // node picked from the list.
  nodePicked = 0;
  // The cache rows hold the current nodes because each structure change ends in
  // fillListsAndReload.
  for (int r = 1; r <= m_.nextPayrollNode - 1; ++r) {
    if (plat::trim(row(r).code) == currentCode) {
      bq5.setCaption(kCodeExists);
      clearEntry();
      return false;
    }
  }
  return true;
}

void Qor7::wb2_KeyDown(int& keyCode, int) {
  clearStatus();
  if (keyCode != plat::kKeyReturn || m_.commandCode != kStructure) return;
  codeCheck();
  // currentCode is still set only when codeCheck accepted the code.
  if (!currentCode.empty()) wb1.setFocus();
}

void Qor7::wb2_LostFocus() {
  clearStatus();
  if (m_.commandCode == kStructure) codeCheck();
}

void Qor7::wb1_KeyDown(int& keyCode, int) {
  if (keyCode == plat::kKeyReturn) an1.setFocus();
}

void Qor7::wb1_LostFocus() { currentName = plat::trim(wb1.text()); }

// nodePicked is -1 after a list pick, and adding is refused then. A 2-character code needs no
// parent. A 4- or 6-character code needs some node whose code begins with its 2- or 4-character
// prefix; for example "010203" needs a node starting with "0102".
void Qor7::an1_Click() {
  if (nodePicked != -1 && !currentCode.empty() && m_.commandCode == kStructure) {
    const size_t length = plat::len(currentCode);
    bool parentFound = length == 2;
    if (!parentFound) {
      const std::string& prefix = length == 4 ? codePrefix2 : codePrefix4;
      const size_t width = length == 4 ? 2 : 4;
      for (int r = 1; r <= m_.nextPayrollNode - 1 && !parentFound; ++r)
        parentFound = plat::left(row(r).code, width) == prefix;
    }
    if (!parentFound) {
      bq5.setCaption(kParentMissing);
    } else if (m_.nextPayrollNode > kMaxNodes) {
      bq5.setCaption(kStructureFull);
    } else {
      addNode();
    }
    wb2.setFocus();
  }
  // The entry is cleared whether the node was added or refused.
  clearEntry();
}

// Writes the new node at the first free record n with its personal part blanked, and records it in
// the cache and record map. The count is raised before sortAndRewrite, because sorting covers
// records 1 to nextPayrollNode - 1.
void Qor7::addNode() {
  const int n = m_.nextPayrollNode;
  GxRecord g = readGx(n);
  g.setText(g.nodeCode, currentCode);
  g.setText(g.nodeName, currentName);
  blankPersonalPart(g);
  writeGx(n, g);
  row(n).code = currentCode;
  row(n).name = currentName;
  nodeRecordNumbers[n] = static_cast<std::int16_t>(n);
  m_.nextPayrollNode = static_cast<std::int16_t>(n + 1);
  // Li1 is emptied here because fillListsAndReload only appends items.
  Li1.clear();
  sortAndRewrite();
  storeNodeCount();
  storePending(-1);
  nextListedNode = m_.nextPayrollNode;
  fillListsAndReload();
}

void Qor7::sortAndRewrite() {
  const int last = m_.nextPayrollNode - 1;
  // Codes are unique, so a stable sort by the trimmed codes gives the order of the
  // exchange sort: character by character, a code before the longer ones it begins.
  std::vector<std::pair<std::string, std::int16_t>> order;
  for (int r = 1; r <= last; ++r) order.emplace_back(plat::trim(row(r).code), nodeRecordNumbers[r]);
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  // Every record is cached before any is written, so writing record i cannot overwrite a node that
  // has not been read yet. For example, codes "02", "01", "0101" in records 1 to 3 give the map 2,
  // 3, 1.
  for (int i = 1; i <= last; ++i) {
    nodeRecordNumbers[i] = order[static_cast<size_t>(i - 1)].second;
    // Every node is read from the file as it was before the rewrite.
    cacheNode(i, readGx(nodeRecordNumbers[i]));
  }
  // Writes the sorted nodes back to records 1 to last, so the file holds them in code order.
  for (int i = 1; i <= last; ++i) {
    GxRecord g = readGx(i);
    copyCachedNode(i, g);
    writeGx(i, g);
  }
}

// Reads records 1 to last into listedNodes, builds their labels and fills Li1. It then reloads the
// cache and resets the record map, since the file is now in order.
void Qor7::fillListsAndReload() {
  const int last = m_.nextPayrollNode - 1;
  WorkList<std::string> codes, names;
  for (int k = 1; k <= last; ++k) {
    const GxRecord g = readGx(k);
    ListedNode& listed = listedNodes[k];
    listed.code = codes[k] = plat::trim(g.nodeCode);
    listed.name = names[k] = plat::left(g.nodeName, 6);
    listed.record = static_cast<std::int16_t>(k);
  }
  const NodeLabels labels(codes, names, last, ".", NodeLabels::MissingParent::ownNameOnly);
  for (int k = 1; k <= last; ++k) {
    ListedNode& listed = listedNodes[k];
    const size_t length = plat::len(listed.code);
    // Departments show just their name; a code of any other length gets an empty label.
    if (length == 2) listed.label = listed.name;
    else if (length == 4 || length == 6) listed.label = labels.label(listed.code, plat::trim(listed.name));
    else listed.label = "";
  }
  for (int k = 1; k <= last; ++k) {
    const ListedNode& listed = listedNodes.at(k);
    const size_t length = plat::len(listed.code);
    if (length != 2 && length != 4 && length != 6) continue;
    // The code is padded to 7 columns: "0102" becomes "0102" followed by three spaces, then the
    // label.
    Li1.addItem(listed.code + plat::spaces(7 - length) + listed.label);
  }
  for (int i = 1; i <= last; ++i) {
    cacheNode(i, readGx(i));
    nodeRecordNumbers[i] = static_cast<std::int16_t>(i);
  }
}

void Qor7::Li1_GotFocus() { clearStatus(); }

// Li1 indexes from 0 and listedNodes from 1. A valid pick loads the node into the boxes and sets
// nodePicked to -1, the state an4_Click needs and an1_Click refuses. The focus goes to the delete
// button either way.
void Qor7::Li1_Click() {
  const int p = Li1.listIndex();
  if (p >= 0 && p < nextListedNode - 1) {
    currentCode = listedNodes.at(p + 1).code;
    currentName = listedNodes.at(p + 1).name;
    selectedNodeRow = static_cast<std::int16_t>(p + 1);
    wb1.setText(currentName);
    wb2.setText(currentCode);
    nodePicked = -1;
  }
  an4.setFocus();
}

// Deletes only a node picked from the list, and only after the user says yes in the dialog, whose
// default button is "No". A deleted node's code is blanked in the file, and compactNodes then
// closes the gaps.
void Qor7::an4_Click() {
  if (nodePicked != -1) return;
  if (m_.commandCode == kStructure) {
    nodesDeleted = 0;
    if (app().dialogs().msgBox("确实要删除吗？", plat::vbYesNo + plat::vbDefaultButton2,
                               "警示：删除表同时删除所属项") == plat::vbYes) {
      const size_t length = plat::len(currentCode);
      // A department or team takes every node whose stored code begins with its code, itself
      // included: "01" takes "01", "0101" and "010101".
      if (length == 2 || length == 4) {
        // The node and every node under it.
        for (int r = 1; r <= m_.nextPayrollNode - 1; ++r) {
          GxRecord g = readGx(r);
          if (plat::left(g.nodeCode, length) != currentCode) continue;
          g.setText(g.nodeCode, "");
          writeGx(r, g);
          nodesDeleted = 88;
        }
      } else if (length == 6) {
        // An employee is blanked in its own record, which is found through the row picked in Li1.
        const int r = listedNodes.at(selectedNodeRow).record;
        GxRecord g = readGx(r);
        g.setText(g.nodeCode, "");
        writeGx(r, g);
        nodesDeleted = 88;
      }
      if (nodesDeleted == 88) compactNodes();
    }
  }
  currentCode.clear();
  currentName.clear();
  nodePicked = 0;
  wb2.setText("");
  wb1.setText("");
  wb2.setFocus();
}

// Moves the nodes whose codes are not blank into cache positions 1 to m - 1 in file order, and
// writes them back to records 1 to m - 1. For example, 5 nodes with records 2 and 3 blanked give m
// = 4. The old end is kept in before, so blankTakenOut gets the range between the new and old
// ends.
void Qor7::compactNodes() {
  Li1.clear();
  const std::int16_t before = m_.nextPayrollNode;
  int m = 1;
  for (int r = 1; r <= m_.nextPayrollNode - 1; ++r) {
    const GxRecord g = readGx(r);
    if (plat::trim(g.nodeCode).empty()) continue;
    cacheNode(m, g);
    ++m;
  }
  m_.nextPayrollNode = static_cast<std::int16_t>(m);
  for (int i = 1; i <= m - 1; ++i) {
    GxRecord g = readGx(i);
    copyCachedNode(i, g);
    writeGx(i, g);
  }
  blankTakenOut(m_.files, kFileGX, CountedTable::payrollNodes, m, before);
  storeNodeCount();
  storePending(-1);
  nextListedNode = m_.nextPayrollNode;
  fillListsAndReload();
}

// The exit clears the typed entry, the cache, the record map and the listed nodes for every node,
// then returns to qor2.
void Qor7::an3_Click() {
  Li1.clear();
  clearEntry();
  selectedNodeRow = 1;
  nodesDeleted = 0;
  nextListedNode = 0;
  for (int i = 1; i <= m_.nextPayrollNode - 1; ++i) {
    clearCachedNodeEntry(i);
    nodeRecordNumbers[i] = 0;
    listedNodes[i] = ListedNode{};
  }
  fm1.setVisible(false);
  hide();
  app().show("qor2");
}
