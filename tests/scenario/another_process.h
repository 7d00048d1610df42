#pragma once
// A life of the game in a child process that ends without tearing anything down: its engine's
// data folder is this process's, so what it saves is there for this process to continue.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

namespace scenario {

inline void InAnotherProcess(const std::function<void()>& firstLife) {
  const pid_t player = fork();
  ASSERT_GE(player, 0);
  if (player == 0) {
    firstLife();
    std::fflush(stdout);
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(player, &status, 0), player);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the first life failed, status " << status;
}

}  // namespace scenario
