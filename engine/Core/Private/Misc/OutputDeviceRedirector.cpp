/*
 * Fans each log call out to a list of registered devices, held in one global redirector that both
 * GLog and Get reach. The mutex guards the list alone: Serialize and Flush copy it under the lock
 * and call the devices after releasing it, so a device may add or remove devices from within its
 * own call.
 */
#include "Misc/OutputDeviceRedirector.h"

#include <algorithm>

namespace
{
	constinit FOutputDeviceRedirector LogRedirector;
}

FOutputDeviceRedirector* GLog = &LogRedirector;

FOutputDeviceRedirector* FOutputDeviceRedirector::Get()
{
	return &LogRedirector;
}

void FOutputDeviceRedirector::AddOutputDevice(FOutputDevice* OutputDevice)
{
	std::lock_guard Lock(Mutex);
	// Null and already listed devices are ignored, so a device gets each message once however
	// often it was added.
	if (OutputDevice && std::find(Devices.begin(), Devices.end(), OutputDevice) == Devices.end())
	{
		Devices.push_back(OutputDevice);
	}
}

void FOutputDeviceRedirector::RemoveOutputDevice(FOutputDevice* OutputDevice)
{
	std::lock_guard Lock(Mutex);
	Devices.erase(std::remove(Devices.begin(), Devices.end(), OutputDevice), Devices.end());
}

bool FOutputDeviceRedirector::IsRedirectingTo(FOutputDevice* OutputDevice)
{
	std::lock_guard Lock(Mutex);
	return std::find(Devices.begin(), Devices.end(), OutputDevice) != Devices.end();
}

void FOutputDeviceRedirector::Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category)
{
	std::vector<FOutputDevice*> Targets;
	{
		std::lock_guard Lock(Mutex);
		Targets = Devices;
	}
	for (FOutputDevice* Device : Targets)
	{
		Device->Serialize(V, Verbosity, Category);
	}
}

void FOutputDeviceRedirector::Flush()
{
	std::vector<FOutputDevice*> Targets;
	{
		std::lock_guard Lock(Mutex);
		Targets = Devices;
	}
	for (FOutputDevice* Device : Targets)
	{
		Device->Flush();
	}
}
