#pragma once

// The phone's heading as the game's gyro takes it (radians, turning left raises it), made from
// a browser's orientation readings: the compass heading where the browser gives one (clockwise
// from north), else the rotation about the screen's axis of an absolute orientation, else of a
// relative one (both counter-clockwise). The best kind seen is kept; a reading of a poorer kind
// after it is ignored, so that two event streams cannot pull the ring between them. The
// heading follows its readings smoothly and the short way across north: from 10 to 350 degrees
// it turns 20 degrees right, never 340 left.
class DeviceHeading {
  public:
    // The readings' kinds, poorest first.
    enum class Source { None, RelativeAlpha, AbsoluteAlpha, Compass };

    // The heading closes this share of its distance to the latest reading in a tenth of a
    // second, at any frame rate: a sensor's jitter is calmed and a turn is followed at once.
    static constexpr double kSmoothingSeconds = 0.1;
    static constexpr double kShareClosedPerSmoothingTime = 0.9;

    // One orientation event: `compassDegrees` and `alphaDegrees` not finite where the event
    // has none, `absolute` whether its alpha is measured from north. False when it carried no
    // heading the kept source accepts (a desktop's event of nulls, a poorer kind).
    bool read(double compassDegrees, double alphaDegrees, bool absolute);
    // The heading at the latest reading at once, as when the gyro starts: a ring is laid out
    // from where the phone faces now, not from where it faced when the gyro last stopped.
    void settle() { smoothed_ = target_; }
    // Moves the heading on by a frame of `seconds` towards the latest reading.
    void step(double seconds);
    // Whether a reading has come: only then does the heading stand for the phone's.
    bool hasReading() const { return source_ != Source::None; }
    Source source() const { return source_; }
    // The heading in [0, 2pi).
    float heading() const;

  private:
    Source source_ = Source::None;
    // The latest reading and the smoothed heading, in radians, without jumps between them:
    // both are moved by whole turns together to stay near [0, 2pi).
    double target_ = 0;
    double smoothed_ = 0;
};
