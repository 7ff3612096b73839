#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

// The tokens of script code; one byte each, followed by their operands. The engine's numbering is
// kept, though only the tokens content calls need are run (see the script VM).
enum EExprToken : uint8
{
	EX_LocalVariable = 0x00,
	EX_InstanceVariable = 0x01,
	EX_DefaultVariable = 0x02,
	EX_Return = 0x04,
	EX_Jump = 0x06,
	EX_JumpIfNot = 0x07,
	EX_Assert = 0x09,
	EX_Nothing = 0x0B,
	EX_Let = 0x0F,
	EX_EndFunctionParms = 0x16,
	EX_Self = 0x17,
	EX_Context = 0x19,
	EX_VirtualFunction = 0x1B,
	EX_FinalFunction = 0x1C,
	EX_IntConst = 0x1D,
	EX_FloatConst = 0x1E,
	EX_StringConst = 0x1F,
	EX_ObjectConst = 0x20,
	EX_NameConst = 0x21,
	EX_ByteConst = 0x24,
	EX_IntZero = 0x25,
	EX_IntOne = 0x26,
	EX_True = 0x27,
	EX_False = 0x28,
	EX_NoObject = 0x2A,
	EX_UnicodeStringConst = 0x34,
	EX_Int64Const = 0x35,
	EX_DoubleConst = 0x37,
	EX_LocalOutVariable = 0x48,
	EX_EndOfScript = 0x53,
	EX_CallMath = 0x68,
	EX_Max = 0xFF,
};

typedef uint32 CodeSkipSizeType;

// The natives that run the tokens, indexed by token.
COREUOBJECT_API extern FNativeFuncPtr GNatives[EX_Max + 1];

struct COREUOBJECT_API FScriptBytecode
{
	// Moves Code past one whole expression; null when the code is malformed.
	static const uint8* SkipExpression(const uint8* Code, const uint8* End);
};
