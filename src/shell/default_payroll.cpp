// The default payroll item template written into the GX file of the payroll
// module's first period: wage items, deductions with their modes, bases and
// bearers, default divisors, coefficient and rate, and the income-tax table.
#include <optional>

#include "data/records.h"
#include "shell/qor2.h"

namespace {

struct TemplateSlot {
  int slot;
  std::optional<const char*> name;  // "" is a name written as blanks
  std::optional<double> value;
  std::optional<const char*> flag;
};

constexpr std::nullopt_t none = std::nullopt;

// In the order they are written; slots not listed are not written.
const TemplateSlot kPayrollTemplate[] = {
    {1, "基本工资", none, "*"},
    {2, "病假工资", none, "*"},
    {3, "加班工资", none, "*"},
    {4, "", none, "*"},
    {5, "", none, "*"},
    {6, "绩效奖", none, "-"},
    {7, "", none, none},
    {8, "", none, none},
    {9, "", none, none},
    {10, "交通补助", none, "1"},
    {11, "", none, "1"},
    {12, "", none, "1"},
    {13, "", none, "1"},
    {14, "", none, "2"},
    {15, "", none, "3"},
    {16, "住房公积", 21, none},
    {17, "医疗保险", 21, none},
    {18, "养老保险", 21, none},
    {19, "企业房金", none, "g"},
    {20, "所得税", 100, "g"},
    {21, "个人欠款", 1, "g"},
    {22, "", none, "q"},
    {23, "", none, "g"},
    {24, "", none, "g"},
    {25, none, 1, none},
    {32, none, 0.7, none},
    {53, none, 0.05, none},
    {61, none, 0.05, none},
    {62, none, 0.10, none},
    {63, none, 0.15, none},
    {64, none, 0.20, none},
    {65, none, 0.25, none},
    {66, none, 0.30, none},
    {67, none, 0.35, none},
    {68, none, 0.40, none},
    {69, none, 0.45, none},
    {71, none, 500, none},
    {72, none, 1500, none},
    {73, none, 3000, none},
    {74, none, 15000, none},
    {75, none, 20000, none},
    {76, none, 20000, none},
    {77, none, 20000, none},
    {78, none, 20000, none},
    {81, none, 2000, none},
};

}  // namespace

void Qor2::writeDefaultPayrollTemplate() {
  plat::FileTable& f = m_.files;
  for (const TemplateSlot& s : kPayrollTemplate) {
    GxRecord r = f.get<GxRecord>(kFileGX, s.slot);
    if (s.name) r.setText(r.slotName, *s.name);
    if (s.value) r.slotValue = *s.value;
    if (s.flag) r.slotFlag = *s.flag;
    f.put(kFileGX, s.slot, r);
  }
}
