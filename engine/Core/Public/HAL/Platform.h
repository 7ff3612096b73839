/*
 * Fixes the integer and character types, the platform and build switches and the compiler helpers
 * that the engine code builds on, for 64-bit Linux in a development build.
 */
#pragma once

#include <cstddef>
#include <cstdint>

using uint8 = std::uint8_t;
using uint16 = std::uint16_t;
using uint32 = std::uint32_t;
using uint64 = std::uint64_t;
using int8 = std::int8_t;
using int16 = std::int16_t;
using int32 = std::int32_t;
using int64 = std::int64_t;
using SIZE_T = std::size_t;
using SSIZE_T = std::ptrdiff_t;
using UPTRINT = std::uintptr_t;
using PTRINT = std::intptr_t;
using TYPE_OF_NULLPTR = decltype(nullptr);

// Text is UTF-16 throughout the engine; UTF-8 appears only at the operating-system boundary.
using TCHAR = char16_t;
using ANSICHAR = char;
using UTF8CHAR = char8_t;
using UTF16CHAR = char16_t;
using UTF32CHAR = char32_t;
using WIDECHAR = char16_t;

// Pastes the prefix onto the literal, so TEXT("a") becomes u"a". The argument is not
// macro-expanded first, so pass a literal, not a macro that names one.
#define TEXT(x) u##x

// Switches that are off are defined as 0, so test them with #if; #ifdef would be true for both.
#define PLATFORM_LINUX 1
#define PLATFORM_WINDOWS 0
#define PLATFORM_MAC 0
#define PLATFORM_UNIX 1
#define PLATFORM_64BITS 1
#define PLATFORM_LITTLE_ENDIAN 1
#define PLATFORM_DESKTOP 1

#define UE_BUILD_DEBUG 0
#define UE_BUILD_DEVELOPMENT 1
#define UE_BUILD_SHIPPING 0
#define UE_BUILD_TEST 0
#define WITH_EDITOR 0
#define WITH_EDITORONLY_DATA 0

#define FORCEINLINE inline __attribute__((always_inline))
#define FORCENOINLINE __attribute__((noinline))
#define UE_NODISCARD [[nodiscard]]
#define UE_NORETURN [[noreturn]]
#define UE_DEPRECATED(Version, Message) [[deprecated(Message)]]
// The double negation turns a pointer or other number into the 0 or 1 compared with the expected
// value.
#define LIKELY(x) __builtin_expect(!!(x), 1)
#define UNLIKELY(x) __builtin_expect(!!(x), 0)
#define PLATFORM_BREAK() __builtin_trap()
#define LINE_TERMINATOR TEXT("\n")
#define LINE_TERMINATOR_ANSI "\n"

// Every module is linked statically into one program, so nothing is exported.
#define CORE_API
#define DLLEXPORT
#define DLLIMPORT
