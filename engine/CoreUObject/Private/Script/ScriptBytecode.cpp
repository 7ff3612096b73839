/*
 * Measures one script expression without running it, so that the VM can move past code it must not
 * execute. SkipExpression reads a token and steps over its operands, calling itself for nested
 * expressions and SkipArguments for the arguments of calls. Null means failure and passes
 * outwards, because a null start is rejected. The operand sizes here must match what the VM's
 * natives read.
 */
#include "UObject/Script.h"

#include "UObject/UnrealType.h"

namespace
{
	// A null End turns the bounds check off, as when the VM skips code in a running frame.
	bool Within(const uint8* Code, const uint8* End, SIZE_T Size)
	{
		return !End || Code + Size <= End;
	}

	const uint8* SkipWideString(const uint8* Code, const uint8* End)
	{
		while (Within(Code, End, sizeof(TCHAR)))
		{
			TCHAR Character;
			// Operands follow one-byte tokens without padding, so a character may be misaligned
			// and is copied, not dereferenced.
			std::memcpy(&Character, Code, sizeof(TCHAR));
			Code += sizeof(TCHAR);
			if (!Character)
			{
				return Code;
			}
		}
		return nullptr;
	}

	const uint8* SkipArguments(const uint8* Code, const uint8* End)
	{
		while (Code && Within(Code, End, 1) && *Code != EX_EndFunctionParms)
		{
			Code = FScriptBytecode::SkipExpression(Code, End);
		}
		// The end token is part of the call and is consumed with it.
		return Code && Within(Code, End, 1) ? Code + 1 : nullptr;
	}
}

const uint8* FScriptBytecode::SkipExpression(const uint8* Code, const uint8* End)
{
	if (!Code || !Within(Code, End, 1))
	{
		return nullptr;
	}
	const uint8 Token = *Code++;
	switch (Token)
	{
		case EX_LocalVariable:
		case EX_LocalOutVariable:
		case EX_InstanceVariable:
		case EX_ObjectConst:
			return Within(Code, End, sizeof(void*)) ? Code + sizeof(void*) : nullptr;
		case EX_Nothing:
		case EX_Self:
		case EX_NoObject:
		case EX_IntZero:
		case EX_IntOne:
		case EX_True:
		case EX_False:
		case EX_EndOfScript:
			return Code;
		case EX_IntConst:
		case EX_FloatConst:
			return Within(Code, End, 4) ? Code + 4 : nullptr;
		case EX_Int64Const:
		case EX_DoubleConst:
			return Within(Code, End, 8) ? Code + 8 : nullptr;
		case EX_ByteConst:
			return Within(Code, End, 1) ? Code + 1 : nullptr;
		case EX_StringConst:
			while (Within(Code, End, 1))
			{
				if (*Code++ == 0)
				{
					return Code;
				}
			}
			return nullptr;
		case EX_UnicodeStringConst:
		case EX_NameConst:
			return SkipWideString(Code, End);
		case EX_Let:
			return SkipExpression(SkipExpression(Code, End), End);
		case EX_Return:
			return SkipExpression(Code, End);
		case EX_FinalFunction:
		case EX_CallMath:
			return Within(Code, End, sizeof(void*)) ? SkipArguments(Code + sizeof(void*), End) : nullptr;
		case EX_VirtualFunction:
			return SkipArguments(SkipWideString(Code, End), End);
		case EX_Context:
		{
			const uint8* AfterObject = SkipExpression(Code, End);
			if (!AfterObject || !Within(AfterObject, End, sizeof(CodeSkipSizeType)))
			{
				return nullptr;
			}
			// The stored skip count is stepped over, not relied on.
			return SkipExpression(AfterObject + sizeof(CodeSkipSizeType), End);
		}
		default:
			return nullptr;
	}
}
