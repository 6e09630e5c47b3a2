#pragma once

/// Something that waits for a picture to be stored on the device.
class PictureWaiter
{
public:
    virtual ~PictureWaiter() = default;

    /// The download has ended, for better or worse.
    virtual void reCheckImage() = 0;
};
