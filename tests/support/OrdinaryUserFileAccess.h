#pragma once

namespace pm::test {

// While alive, file permissions are checked as for an ordinary user, even
// when the tests run as root (who may write into any read-only folder).
class OrdinaryUserFileAccess {
 public:
  OrdinaryUserFileAccess();
  ~OrdinaryUserFileAccess();
  OrdinaryUserFileAccess(const OrdinaryUserFileAccess&) = delete;
  OrdinaryUserFileAccess& operator=(const OrdinaryUserFileAccess&) = delete;

 private:
  bool switched_ = false;
};

}  // namespace pm::test
