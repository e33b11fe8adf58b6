#include "shell_fixture.h"

#include "platform/files.h"
#include "platform/text.h"

void ShellTest::startProgram() {
  endProgram();
  program = std::make_unique<Program>();
  program->app().setPrinter(&printer);
  program->app().setDialogs(&dialogs);
  user = std::make_unique<UserDriver>(*program, &dialogs);
  program->start();
}

void ShellTest::endProgram() {
  user.reset();
  program.reset();
}

bool ShellTest::login(const std::string& password) {
  if (!password.empty()) user->type("qor1.mm3", password);
  if (app().visibleForm() && app().visibleForm()->name() == "qor1") user->key("qor1.mm3", plat::kKeyReturn);
  return app().visibleForm() && app().visibleForm()->name() == "qor2";
}

void ShellTest::startBooks(const std::string& answer) {
  user->input(answer);
  user->menu("qor2.cd152");
}

void ShellTest::startedBooks(const std::string& answer) {
  startProgram();
  login();
  startBooks(answer);
  exitProgram();
  endProgram();
}

void ShellTest::exitProgram() {
  user->answer(plat::vbYes);
  user->menu("qor2.cd80");
}

StubWindow::StubWindow(plat::Application& app, Module1& m, const std::string& name)
    : plat::Form(app, name, name), m_(m) {
  Activate = [this] { activations.push_back(m_.commandCode); };
}

void registerStubs(Program& p, const std::vector<std::string>& names) {
  for (const std::string& n : names) {
    p.app().registerForm(n, [&p, n](plat::Application& a) {
      return std::make_unique<StubWindow>(a, p.state(), n);
    });
  }
}

std::string fileBytes(const std::string& storedPath) {
  const long long n = plat::fileSize(storedPath);
  if (n <= 0) return "";
  plat::FileTable t;
  t.open(99, storedPath, 1);
  std::string out;
  out.reserve(static_cast<size_t>(n));
  for (long long i = 1; i <= n; ++i) out += t.read(99, static_cast<long>(i));
  return out;
}

long long sizeOf(const std::string& storedPath) { return plat::fileSize(storedPath); }

bool exists(const std::string& storedPath) { return plat::fileExists(storedPath); }

std::string recordBytes(const std::string& storedPath, int recordLength, int n) {
  if (!plat::fileExists(storedPath)) return std::string(static_cast<size_t>(recordLength), '\0');
  plat::FileTable t;
  t.open(99, storedPath, recordLength);
  return t.read(99, n);
}

void writeRecord(const std::string& storedPath, int recordLength, int n, const std::string& bytes) {
  plat::FileTable t;
  t.open(99, storedPath, recordLength);
  t.write(99, n, bytes);
}

std::vector<std::string> dataFiles() { return plat::listFolder("财务数据库"); }

std::string field(const std::string& utf8, size_t n) { return plat::toField(utf8, n); }

std::string zeros(size_t n) { return std::string(n, '\0'); }
