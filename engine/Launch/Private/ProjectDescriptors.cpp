/*
 * Reads project and plug-in descriptors from JSON into module lists, plug-in references and flags.
 * Load fetches the bytes and passes them to Read, which can also be called directly with bytes in
 * memory; there the file name serves only for messages. Both Read methods share the JSON check and
 * ReadModules, stop at the first fault and describe it in OutFailReason. A failed read can leave
 * the lists partly filled, so their contents count only after true.
 */
#include "ProjectDescriptors.h"

#include "Containers/StringConv.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

#include <nlohmann/json.hpp>

namespace
{
	// Indexed by ELoadingPhase value, so the order must follow the enum. The assertion below
	// catches a missing or extra name but not two that are swapped.
	const TCHAR* const LoadingPhaseNames[] = {TEXT("EarliestPossible"), TEXT("PostConfigInit"), TEXT("PostSplashScreen"),
	                                          TEXT("PreEarlyLoadingScreen"), TEXT("PreLoadingScreen"), TEXT("PreDefault"), TEXT("Default"), TEXT("PostDefault"),
	                                          TEXT("PostEngineInit"), TEXT("None")};
	static_assert(UE_ARRAY_COUNT(LoadingPhaseNames) == ELoadingPhase::Max);

	// The same rule holds here: a name's position is its EHostType value.
	const TCHAR* const HostTypeNames[] = {TEXT("Runtime"), TEXT("RuntimeNoCommandlet"), TEXT("RuntimeAndProgram"),
	                                      TEXT("CookedOnly"), TEXT("UncookedOnly"), TEXT("Developer"), TEXT("DeveloperTool"), TEXT("Editor"),
	                                      TEXT("EditorNoCommandlet"), TEXT("EditorAndProgram"), TEXT("Program"), TEXT("ServerOnly"), TEXT("ClientOnly"),
	                                      TEXT("ClientOnlyNoCommandlet")};
	static_assert(UE_ARRAY_COUNT(HostTypeNames) == EHostType::Max);

	FString ToFString(const std::string& Utf8)
	{
		return FString(UTF8_TO_TCHAR(Utf8.c_str()));
	}

	bool LoadBytes(const FString& FileName, TArray<uint8>& OutBytes, FString& OutFailReason)
	{
		if (!FFileHelper::LoadFileToArray(OutBytes, *FileName))
		{
			OutFailReason = FString::Printf(TEXT("%s cannot be read"), *FPaths::GetCleanFilename(FileName));
			return false;
		}
		return true;
	}

	// The descriptor's JSON object; never throws, whatever the bytes are.
	bool ReadJsonObject(const TArray<uint8>& Bytes, const FString& FileName, nlohmann::json& OutObject, FString& OutFailReason)
	{
		// The null is the unused parser callback; the final false turns exceptions off, so
		// malformed input comes back as a discarded value and is caught by the next test. An array
		// or a bare number parses but is refused too.
		OutObject = nlohmann::json::parse(Bytes.GetData(), Bytes.GetData() + Bytes.Num(), nullptr, false);
		if (OutObject.is_discarded() || !OutObject.is_object())
		{
			OutFailReason = FString::Printf(TEXT("%s is not a JSON object"), *FPaths::GetCleanFilename(FileName));
			return false;
		}
		return true;
	}

	bool ReadModules(const nlohmann::json& Object, const FString& FileName, TArray<FModuleDescriptor>& OutModules, FString& OutFailReason)
	{
		const auto Found = Object.find("Modules");
		// A descriptor without modules is valid, and OutModules stays as the caller left it.
		if (Found == Object.end())
		{
			return true;
		}
		const FString CleanName = FPaths::GetCleanFilename(FileName);
		if (!Found->is_array())
		{
			OutFailReason = FString::Printf(TEXT("%s: \"Modules\" is not a list"), *CleanName);
			return false;
		}
		for (const nlohmann::json& Entry : *Found)
		{
			const auto Name = Entry.is_object() ? Entry.find("Name") : Entry.end();
			// The order of the tests matters: Name is dereferenced only once Entry is known to be
			// an object that has the key, and its text is read only once it is known to be a
			// string.
			if (!Entry.is_object() || Name == Entry.end() || !Name->is_string() || Name->get_ref<const std::string&>().empty())
			{
				OutFailReason = FString::Printf(TEXT("%s: a module without a name"), *CleanName);
				return false;
			}
			FModuleDescriptor Module;
			Module.Name = ToFString(Name->get_ref<const std::string&>());

			const auto Type = Entry.find("Type");
			// Max stands for "not known": a missing Type, one that is not a string and an unlisted
			// name all end in the same error.
			Module.Type = Type != Entry.end() && Type->is_string() ? EHostType::FromString(ToFString(Type->get_ref<const std::string&>())) : EHostType::Max;
			if (Module.Type == EHostType::Max)
			{
				OutFailReason = FString::Printf(TEXT("%s: module %s has no known \"Type\""), *CleanName, *Module.Name);
				return false;
			}

			const auto Phase = Entry.find("LoadingPhase");
			// Unlike Type, the phase may be left out, and the descriptor's default then stands. A
			// present but unknown value is an error, not a fallback to that default.
			if (Phase != Entry.end())
			{
				Module.LoadingPhase = Phase->is_string() ? ELoadingPhase::FromString(ToFString(Phase->get_ref<const std::string&>())) : ELoadingPhase::Max;
				if (Module.LoadingPhase == ELoadingPhase::Max)
				{
					OutFailReason = FString::Printf(TEXT("%s: module %s has no known \"LoadingPhase\""), *CleanName, *Module.Name);
					return false;
				}
			}
			OutModules.Add(MoveTemp(Module));
		}
		return true;
	}

	// False for a missing or non-boolean key, with OutValue untouched, so a caller can preset a
	// default and ignore the result.
	bool ReadBool(const nlohmann::json& Object, const char* Key, bool& OutValue)
	{
		const auto Found = Object.find(Key);
		if (Found == Object.end() || !Found->is_boolean())
		{
			return false;
		}
		OutValue = Found->get<bool>();
		return true;
	}
}

namespace ELoadingPhase
{
	const TCHAR* ToString(Type Phase)
	{
		// Max has no entry in the table, so it must be kept away from the index.
		return Phase < Max ? LoadingPhaseNames[Phase] : TEXT("Unknown");
	}

	Type FromString(const FString& Text)
	{
		for (int32 Index = 0; Index < Max; ++Index)
		{
			// Letter case is ignored: "postdefault" gives PostDefault.
			if (Text.Equals(LoadingPhaseNames[Index], ESearchCase::IgnoreCase))
			{
				return static_cast<Type>(Index);
			}
		}
		return Max;
	}
}

namespace EHostType
{
	Type FromString(const FString& Text)
	{
		for (int32 Index = 0; Index < Max; ++Index)
		{
			if (Text.Equals(HostTypeNames[Index], ESearchCase::IgnoreCase))
			{
				return static_cast<Type>(Index);
			}
		}
		return Max;
	}
}

// Host types for editor, developer, program, server-only or uncooked use fall to the default and
// are not loaded. A Runtime module whose phase is None is not loaded either.
bool FModuleDescriptor::IsLoadedInGame() const
{
	switch (Type)
	{
		case EHostType::Runtime:
		case EHostType::RuntimeNoCommandlet:
		case EHostType::RuntimeAndProgram:
		case EHostType::CookedOnly:
		case EHostType::ClientOnly:
		case EHostType::ClientOnlyNoCommandlet:
			return LoadingPhase != ELoadingPhase::None;
		default:
			return false;
	}
}

bool FProjectDescriptor::Load(const FString& FileName, FString& OutFailReason)
{
	TArray<uint8> Bytes;
	return LoadBytes(FileName, Bytes, OutFailReason) && Read(Bytes, FileName, OutFailReason);
}

bool FProjectDescriptor::Read(const TArray<uint8>& Bytes, const FString& FileName, FString& OutFailReason)
{
	nlohmann::json Object;
	if (!ReadJsonObject(Bytes, FileName, Object, OutFailReason))
	{
		return false;
	}
	// Cleared only after the JSON is known to be an object, so malformed bytes leave an earlier
	// result in place.
	Modules.Reset();
	Plugins.Reset();
	if (!ReadModules(Object, FileName, Modules, OutFailReason))
	{
		return false;
	}

	const FString CleanName = FPaths::GetCleanFilename(FileName);
	const auto Found = Object.find("Plugins");
	if (Found == Object.end())
	{
		return true;
	}
	if (!Found->is_array())
	{
		OutFailReason = FString::Printf(TEXT("%s: \"Plugins\" is not a list"), *CleanName);
		return false;
	}
	for (const nlohmann::json& Entry : *Found)
	{
		const auto Name = Entry.is_object() ? Entry.find("Name") : Entry.end();
		if (!Entry.is_object() || Name == Entry.end() || !Name->is_string() || Name->get_ref<const std::string&>().empty())
		{
			OutFailReason = FString::Printf(TEXT("%s: a plug-in reference without a name"), *CleanName);
			return false;
		}
		FPluginReferenceDescriptor Reference;
		Reference.Name = ToFString(Name->get_ref<const std::string&>());
		// Enabled is mandatory and must be a real boolean: 1 or "true" in quotes is refused.
		if (!ReadBool(Entry, "Enabled", Reference.bEnabled))
		{
			OutFailReason = FString::Printf(TEXT("%s: plug-in %s has no \"Enabled\" true or false"), *CleanName, *Reference.Name);
			return false;
		}
		// Optional may be missing; the reference then keeps its own default.
		ReadBool(Entry, "Optional", Reference.bOptional);
		Plugins.Add(MoveTemp(Reference));
	}
	return true;
}

bool FPluginDescriptor::Load(const FString& FileName, FString& OutFailReason)
{
	TArray<uint8> Bytes;
	return LoadBytes(FileName, Bytes, OutFailReason) && Read(Bytes, FileName, OutFailReason);
}

bool FPluginDescriptor::Read(const TArray<uint8>& Bytes, const FString& FileName, FString& OutFailReason)
{
	nlohmann::json Object;
	if (!ReadJsonObject(Bytes, FileName, Object, OutFailReason))
	{
		return false;
	}
	Modules.Reset();
	// Set again on each read, so a reused descriptor does not carry over an earlier false; a file
	// without the key means true.
	bEnabledByDefault = true;
	ReadBool(Object, "EnabledByDefault", bEnabledByDefault);
	return ReadModules(Object, FileName, Modules, OutFailReason);
}
