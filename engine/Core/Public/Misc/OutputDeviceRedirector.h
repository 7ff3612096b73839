#pragma once

#include "CoreTypes.h"
#include "Misc/OutputDevice.h"

#include <mutex>
#include <vector>

// Hands every message on to the devices added to it. Devices are called outside the lock, so one
// may log or remove itself from within Serialize.
class FOutputDeviceRedirector final : public FOutputDevice
{
public:
	constexpr FOutputDeviceRedirector() = default;

	static CORE_API FOutputDeviceRedirector* Get();

	CORE_API void AddOutputDevice(FOutputDevice* OutputDevice);
	CORE_API void RemoveOutputDevice(FOutputDevice* OutputDevice);
	CORE_API bool IsRedirectingTo(FOutputDevice* OutputDevice);

	using FOutputDevice::Serialize;
	CORE_API void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override;
	CORE_API void Flush() override;
	bool CanBeUsedOnAnyThread() const override { return true; }

private:
	std::mutex Mutex;
	std::vector<FOutputDevice*> Devices;
};

extern CORE_API FOutputDeviceRedirector* GLog;
