#pragma once

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>

namespace drevik::test {

// Runs a test's body where file permissions bind. Root reads and writes any file,
// and CI runs as root: there the body runs in a child process as the unprivileged
// user nobody, in the test's current directory given to nobody first. The child
// reports its failures as the test does and fails the test here. Only for test
// programs without threads, which fork safely.
inline void WherePermissionsBind(const std::function<void()>& body) {
  if (::geteuid() != 0) {
    body();
    return;
  }
  const passwd* nobody = ::getpwnam("nobody");
  ASSERT_NE(nobody, nullptr) << "no user nobody to run as";
  const uid_t uid = nobody->pw_uid;
  const gid_t gid = nobody->pw_gid;
  ASSERT_EQ(::chown(".", uid, gid), 0);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(".")) {
    ASSERT_EQ(::lchown(entry.path().c_str(), uid, gid), 0) << entry.path();
  }
  std::fflush(nullptr);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The group first: once the user is nobody, it may no longer change its groups.
    if (::setgroups(0, nullptr) != 0 || ::setresgid(gid, gid, gid) != 0 ||
        ::setresuid(uid, uid, uid) != 0 || ::geteuid() == 0) {
      std::fputs("could not become nobody\n", stderr);
      std::_Exit(2);
    }
    body();
    std::fflush(nullptr);
    std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "the run as nobody failed (its failures are above), status " << status;
}

}  // namespace drevik::test
