/*
 * Feeds the same bytes to the project and the plugin descriptor readers in turn, ignoring whether
 * either accepts them.
 */
#include "ProjectDescriptors.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	TArray<uint8> Bytes;
	Bytes.Append(Data, static_cast<int32>(Size));
	FString Reason;
	FProjectDescriptor Project;
	Project.Read(Bytes, TEXT("Fuzz.uproject"), Reason);
	FPluginDescriptor Plugin;
	Plugin.Read(Bytes, TEXT("Fuzz.uplugin"), Reason);
	return 0;
}
