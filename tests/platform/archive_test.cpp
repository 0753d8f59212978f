#include <gtest/gtest.h>

#include "platform/archive.h"

TEST(Archive, Placeholder) { SUCCEED(); }
