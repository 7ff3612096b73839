#pragma once

#include "CoreTypes.h"

#include <type_traits>

class FString;
class FName;
class FText;

// One argument of a printf-style call, captured with its type so that formatting never reads
// an argument as something it is not.
struct FPrintfArg
{
	enum class EKind : uint8
	{
		Signed,
		Unsigned,
		Float,
		WideString,
		AnsiString,
		Utf8String,
		Pointer,
	};

	EKind Kind;
	uint8 ByteSize = 8;
	union
	{
		int64 Signed;
		uint64 Unsigned;
		double Float;
		const TCHAR* WideString;
		const ANSICHAR* AnsiString;
		const UTF8CHAR* Utf8String;
		const void* Pointer;
	};

	template<typename T>
	static FPrintfArg Make(const T& Value)
	{
		static_assert(!std::is_same_v<T, FString>, "An FString was passed to a printf-style format; pass *Str instead");
		static_assert(!std::is_same_v<T, FName> && !std::is_same_v<T, FText>, "Pass *Name.ToString() or *Text.ToString() to a printf-style format");
		FPrintfArg Arg;
		if constexpr (std::is_same_v<T, bool>)
		{
			Arg.Kind = EKind::Signed;
			Arg.Signed = Value ? 1 : 0;
			Arg.ByteSize = 4;
		}
		else if constexpr (std::is_enum_v<T>)
		{
			return Make(static_cast<std::underlying_type_t<T>>(Value));
		}
		else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>)
		{
			Arg.Kind = EKind::Signed;
			Arg.Signed = Value;
			Arg.ByteSize = sizeof(T);
		}
		else if constexpr (std::is_integral_v<T>)
		{
			Arg.Kind = EKind::Unsigned;
			Arg.Unsigned = Value;
			Arg.ByteSize = sizeof(T);
		}
		else if constexpr (std::is_floating_point_v<T>)
		{
			Arg.Kind = EKind::Float;
			Arg.Float = static_cast<double>(Value);
		}
		else if constexpr (std::is_same_v<std::decay_t<T>, TCHAR*> || std::is_same_v<std::decay_t<T>, const TCHAR*>)
		{
			Arg.Kind = EKind::WideString;
			Arg.WideString = Value;
		}
		else if constexpr (std::is_same_v<std::decay_t<T>, ANSICHAR*> || std::is_same_v<std::decay_t<T>, const ANSICHAR*>)
		{
			Arg.Kind = EKind::AnsiString;
			Arg.AnsiString = Value;
		}
		else if constexpr (std::is_same_v<std::decay_t<T>, UTF8CHAR*> || std::is_same_v<std::decay_t<T>, const UTF8CHAR*>)
		{
			Arg.Kind = EKind::Utf8String;
			Arg.Utf8String = Value;
		}
		else if constexpr (std::is_null_pointer_v<T>)
		{
			Arg.Kind = EKind::Pointer;
			Arg.Pointer = nullptr;
		}
		else if constexpr (std::is_pointer_v<std::decay_t<T>>)
		{
			Arg.Kind = EKind::Pointer;
			Arg.Pointer = reinterpret_cast<const void*>(Value);
		}
		else
		{
			static_assert(sizeof(T) == 0, "Type cannot be passed to a printf-style format");
		}
		return Arg;
	}

private:
	FPrintfArg()
		: Kind(EKind::Signed), Signed(0)
	{
	}
};

// Receives the formatted text piece by piece.
class FPrintfSink
{
public:
	virtual void Write(const TCHAR* Chars, int32 Count) = 0;

protected:
	~FPrintfSink() = default;
};

namespace UE::Core::Private
{
	// Supports the C conversions d i u o x X c s p e E f F g G a A and %%, with flags, width,
	// precision ('*' included) and any length modifier. A missing argument formats as nothing and
	// a mismatched one in its own natural form; a null string prints "(null)".
	CORE_API void FormatPrintf(FPrintfSink& Sink, const TCHAR* Format, const FPrintfArg* Args, int32 NumArgs);
}
