/*
 * Tests a finished table of paths against fixed rules and returns one message for each rule that
 * fails. check() walks the whole table for form, names, events and totals, then looks paths up by
 * name and hands them, with their rows, to checkDelivery and checkShot, and ends with the two
 * blows and the art anchors. The same Checker is passed down through the calls and gathers the
 * messages, so a failed rule does not stop the later ones. Positions and sizes are compared as
 * stored Twentieths, with limits written in plain units and converted by tw(). Screen y grows
 * downwards throughout, so a climbing ball has a falling ballY. Several figures repeat those that
 * Deliveries.cpp builds from, and both places have to change together.
 */
#include "Checks.h"

#include "Geometry.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace ballpaths {

namespace art = zorvath::art;

namespace {

class Checker {
public:
    // A broken rule is recorded as "path: rule", for example "C_3121: frame count", and control
    // returns to the caller either way.
    void expect(bool holds, const std::string& path, const std::string& rule)
    {
        if (!holds) {
            failures.push_back(path + ": " + rule);
        }
    }
    // Messages stay in the order in which the rules ran; an empty list means that every tested
    // rule held.
    std::vector<std::string> failures;
};

Twentieths tw(double value)
{
    return twentieths(value);
}

// Both limits are inclusive. They are converted to the stored unit instead of converting v back,
// so a value stored from exactly low or high passes.
bool within(Twentieths v, double low, double high)
{
    return v >= tw(low) && v <= tw(high);
}

// Gives -1 when no frame carries the event, which is what a row with bounceFrame -1 has to match.
int eventFrame(const Path& path, Event event)
{
    int found = -1;
    for (int k = 0; k < static_cast<int>(path.frames.size()); ++k) {
        if (path.frames[k].event == event) {
            found = found < 0 ? k : -2;
        }
    }
    return found;
}

int eventCount(const Path& path, Event event)
{
    return static_cast<int>(
        std::count_if(path.frames.begin(), path.frames.end(), [event](const Frame& f) { return f.event == event; }));
}

void checkForm(Checker& c, const Path& p)
{
    c.expect(p.frames.size() >= 7, p.name, "at least seven frames");
    c.expect(p.frames.front().step == 0, p.name, "frame 0 at time 0");
    c.expect(p.frames.front().event == Event::None, p.name, "no event on frame 0");
    for (size_t k = 1; k < p.frames.size(); ++k) {
        // The order must be strict: two frames at the same time would leave no step between them.
        c.expect(p.frames[k].step > p.frames[k - 1].step, p.name, "times strictly rise at frame " + std::to_string(k));
    }
    for (size_t k = 0; k < p.frames.size(); ++k) {
        const Frame& f = p.frames[k];
        // Sizes matter only while the ball or shadow is shown, so a hidden one may have size 0.
        if (f.ball) {
            c.expect(f.ballWidth > 0 && f.ballHeight > 0, p.name, "ball size above 0 at frame " + std::to_string(k));
        }
        if (f.shadow) {
            c.expect(
                f.shadowWidth > 0 && f.shadowHeight > 0, p.name, "shadow size above 0 at frame " + std::to_string(k));
        }
    }
}

// Spans from the first hidden frame to the last, both included. Gaps are not noticed: with frames
// 3 and 5 hidden and 4 shown the result is still {3, 5}. sameRun is the test that looks at each
// frame.
Range runOf(const Path& p, bool Frame::*shown)
{
    int from = -1;
    int to = -1;
    for (int k = 0; k < static_cast<int>(p.frames.size()); ++k) {
        if (!(p.frames[k].*shown)) {
            from = from < 0 ? k : from;
            to = k;
        }
    }
    return from < 0 ? EMPTY : Range { from, to };
}

// The flag says "shown" while the range says "hidden", so in a correct frame the two differ; the
// first frame where they are equal fails the run. EMPTY therefore asks for a path that is shown
// throughout, and EVERY for one that is hidden throughout.
bool sameRun(const Path& p, bool Frame::*shown, Range expected)
{
    const int n = static_cast<int>(p.frames.size());
    for (int k = 0; k < n; ++k) {
        if ((p.frames[k].*shown) == expected.holds(k)) {
            return false;
        }
    }
    return true;
}

void checkDelivery(Checker& c, const Path& p, const DeliveryRow& row)
{
    const int id = row.id;
    const int pace = id / 1000;
    const int length = id / 100 % 10;
    const int last = row.frames - 1;
    const auto& f = p.frames;
    c.expect(static_cast<int>(f.size()) == row.frames, p.name, "frame count");
    // Together with the strict rise from 0 in checkForm, whole steps that end here leave no gaps,
    // so frame k lies at step k. The bat and stumps steps further down are compared with frame
    // indexes on that basis.
    c.expect(f.back().step == last, p.name, "end step is the frame count less one");
    c.expect(p.fast == (pace == 3), p.name, "step length by pace");
    c.expect(sameRun(p, &Frame::ball, EMPTY), p.name, "ball never hidden");
    c.expect(sameRun(p, &Frame::shadow, row.shadowHidden), p.name, "shadow hidden run");
    c.expect(eventFrame(p, Event::Bounce) == row.bounceFrame, p.name, "bounce frame");
    // Counts events of every kind. With the bounce frame already matched, a total of 1 (or 0 for a
    // full toss) rules out a stray event elsewhere on the path.
    c.expect(
        static_cast<int>(std::count_if(f.begin(), f.end(), [](const Frame& fr) { return fr.event != Event::None; }))
            == (row.bounceFrame < 0 ? 0 : 1),
        p.name, "no event but the bounce");

    const Vec release = pathPoint(id == 3022 ? art::BASEBALL_OUTLET : art::BALL_OUTLET);
    c.expect(f[0].ballX == tw(release.x) && f[0].ballY == tw(release.y) && f[0].ballWidth == tw(3)
            && f[0].ballHeight == tw(3),
        p.name, "released from the outlet at 3 x 3");
    // The same exceptions as releaseShadow() in Deliveries.cpp: pace 3 with length 2 or more, and
    // delivery 1231, start their shadow slightly off the outlet's shadow point.
    Vec shadow = pathPoint(art::OUTLET_SHADOW);
    if (pace == 3 && length >= 2) {
        shadow = { 8.5, -45.95 };
    } else if (id == 1231) {
        shadow = { 9, -45.9 };
    }
    c.expect(f[0].shadowX == tw(shadow.x) && f[0].shadowY == tw(shadow.y) && f[0].shadowWidth == tw(2)
            && f[0].shadowHeight == tw(1),
        p.name, "release shadow at 2 x 1");

    // The last frame is a little higher than wide: delivery 3121 ends 44.05 wide and 44.15 high.
    const double endWidth = id == 3022 ? 30 : id == 3121 ? 44.05 : 40;
    c.expect(f.back().ballWidth == tw(endWidth) && f.back().ballHeight == tw(endWidth + 0.1), p.name, "last size");
    // Covers the steps before the last one only, so that the last step can be compared with it
    // after the loop.
    Twentieths largestGrowth = 0;
    for (int k = 1; k <= last; ++k) {
        const Twentieths growth = f[k].ballWidth - f[k - 1].ballWidth;
        c.expect(growth >= 0, p.name, "ball width never decreases at frame " + std::to_string(k));
        // growthPower() in Deliveries.cpp aims for 0.29, just under this limit. Full tosses have
        // no bounce and are exempt.
        if (row.bounceFrame >= 0 && k <= row.bounceFrame) {
            c.expect(growth <= tw(0.3), p.name, "growth up to the bounce within 0.3 at frame " + std::to_string(k));
        }
        if (k < last) {
            largestGrowth = std::max(largestGrowth, growth);
        }
        // The two shadow rules compare neighbouring frames only when both show the shadow, so a
        // jump into or out of a hidden run is allowed.
        c.expect(f[k].shadowY >= f[k - 1].shadowY || !f[k].shadow || !f[k - 1].shadow, p.name,
            "shadow y never decreases at frame " + std::to_string(k));
        c.expect(!f[k].shadow || !f[k - 1].shadow || f[k].shadowWidth >= f[k - 1].shadowWidth, p.name,
            "shadow width never decreases at frame " + std::to_string(k));
    }
    if (row.bounceFrame >= 0) {
        c.expect(f[last].ballWidth - f[last - 1].ballWidth > largestGrowth, p.name, "largest growth on the last step");
    }
    for (int k = 0; k <= last; ++k) {
        c.expect(std::abs(f[k].ballHeight - f[k].ballWidth) <= tw(0.1), p.name, "height within 0.1 of width");
        c.expect(within(f[k].ballX, -396.7, 174.25) && within(f[k].ballY, -262.75, 234.25), p.name,
            "ball within the delivery bounds at frame " + std::to_string(k));
        if (f[k].shadow) {
            // The tolerance of 2 is in stored units, not in tw() units. makeDelivery rounds half
            // the width up, so a stored width of 41 gives height 21, and 2 * 21 - 41 = 1 passes.
            c.expect(f[k].shadowWidth <= tw(20) && std::abs(2 * f[k].shadowHeight - f[k].shadowWidth) <= 2, p.name,
                "shadow at most 20 wide and half as high");
            c.expect(within(f[k].shadowX, -114, 115.35) && within(f[k].shadowY, -45.95, 244.6), p.name,
                "shadow within the delivery bounds at frame " + std::to_string(k));
        }
    }

    if (row.bounceFrame < 0) {
        // Frames 1 to top must each be strictly higher than the one before, and all later frames
        // strictly lower. fullTossHolds() uses the same turning frame, so a change here without
        // one there makes the built flights fail.
        const int top = id == 3022 ? 7 : 8;
        for (int k = 1; k <= last; ++k) {
            c.expect(k <= top ? f[k].ballY < f[k - 1].ballY : f[k].ballY > f[k - 1].ballY, p.name,
                "full toss climbs, then dips, at frame " + std::to_string(k));
        }
        c.expect(f[last].ballY >= tw(118.25), p.name, "full toss leaves at the bottom");
        // Everything below indexes frames around the bounce, which a full toss does not have.
        return;
    }

    const int b = row.bounceFrame;
    // Stays null when no row has this id; the null test comes first in the condition below, so the
    // lookup is never dereferenced then. The row's x and y are already in stored units and are
    // compared without tw().
    const PitchRow* pitch = nullptr;
    for (const PitchRow& r : PITCH_POINTS) {
        pitch = r.id == id ? &r : pitch;
    }
    c.expect(pitch != nullptr && f[b].ballX == pitch->x && f[b].ballY == pitch->y, p.name, "bounce on the pitch point");
    struct Size {
        double width;
        double height;
    };
    // Mirrors sizeAtBounce(): pace 3 has its own two sizes, then pace 2 or length 1 gives 8 x 8,
    // and what is left is pace 1 with another length. Delivery 1231 (pace 1, length 2) therefore
    // bounces at 6 x 6.05.
    const Size atBounce = pace == 3 ? (length == 1 ? Size { 7.9, 7.95 } : Size { 5.45, 5.45 })
        : pace == 2 || length == 1  ? Size { 8, 8 }
                                    : Size { 6, 6.05 };
    c.expect(f[b].ballWidth == tw(atBounce.width) && f[b].ballHeight == tw(atBounce.height), p.name,
        "ball size at the bounce");

    auto distance = [&](int k) {
        const double dx = units(f[k].ballX - f[k].shadowX);
        const double dy = units(f[k].ballY - f[k].shadowY);
        return std::hypot(dx, dy);
    };
    // The least distance may fall on the bounce frame or on either neighbour. Frames further away
    // must be strictly farther than that least value; 1e9 keeps the missing neighbour out of the
    // minimum when the bounce is on frame 0.
    const double nearest = std::min({ distance(b), b > 0 ? distance(b - 1) : 1e9, distance(b + 1) });
    for (int k = 0; k <= last; ++k) {
        if (f[k].shadow && std::abs(k - b) > 1) {
            c.expect(
                distance(k) > nearest, p.name, "ball nearest its shadow at the bounce, not at " + std::to_string(k));
        }
    }

    if (pace == 1) {
        // Finds the highest point up to the bounce, which is the smallest ballY; on a tie the
        // earlier frame is kept. It must come after the release and no later than frame 12, as
        // approachHolds() also demands.
        int top = 0;
        for (int k = 1; k <= b; ++k) {
            top = f[k].ballY < f[top].ballY ? k : top;
        }
        c.expect(top >= 1 && top <= 12 && within(f[top].ballY, -91.5, -87.75), p.name, "slow ball tossed up first");
        for (int k = top + 1; k <= b; ++k) {
            // Equal heights are allowed here, unlike for the faster balls, which must drop on each
            // frame from the release to the bounce.
            c.expect(f[k].ballY >= f[k - 1].ballY, p.name, "slow ball falls to the pitch");
        }
    } else {
        for (int k = 1; k <= b; ++k) {
            c.expect(f[k].ballY > f[k - 1].ballY, p.name, "ball falls to the pitch");
        }
    }
    // A length digit of 3 sends the ball upwards from the pitch without a pause to a fixed
    // negative y; the other lengths leave at a positive y, anywhere within a band.
    if (length == 3) {
        for (int k = b + 1; k <= last; ++k) {
            c.expect(f[k].ballY < f[k - 1].ballY, p.name, "short ball rears up");
        }
        c.expect(f[last].ballY == tw(id == 3321 ? -221.75 : -262.75), p.name, "short ball leaves at the top");
    } else {
        c.expect(within(f[last].ballY, 118.25, 234.25), p.name, "ball leaves at the bottom");
    }

    // Both arrays are indexed by the pace digit, so entry 0 is only a filler. STUMPS_STEP has to
    // equal the array of that name in Deliveries.cpp, which steers the ball to the stumps at that
    // time.
    constexpr int BAT_STEP[] { 0, 39, 31, 24 };
    constexpr double STUMPS_STEP[] { 0, 1.3640873 * 33.6, 1.0962302 * 33.6, 29 };
    c.expect(b <= BAT_STEP[pace], p.name, "pitches before the bat");
    // Being strictly past the stumps step also means that a frame exists after it, which the
    // interpolation below reads.
    c.expect(last > STUMPS_STEP[pace], p.name, "still in flight at the stumps");
    if (pace == 3 && length == 1) {
        c.expect(b == BAT_STEP[pace], p.name, "full fast ball pitches at the bat");
    }
    if (length != 3 && id / 10 % 10 == 2) {
        // A missed ball on the stumps' line meets them.
        const double s = STUMPS_STEP[pace];
        // The stumps time can lie between two frames, so the position is blended from both. For
        // pace 1 the time is about 45.83: k is 45, u about 0.83, and frame 46 gets the greater
        // weight. For pace 3 it is exactly 29, so frame 29 counts alone.
        const int k = static_cast<int>(s);
        const double u = s - k;
        const double x = units(f[k].ballX) * (1 - u) + units(f[k + 1].ballX) * u;
        const double y = units(f[k].ballY) * (1 - u) + units(f[k + 1].ballY) * u;
        const Vec stumps = pathPoint(art::STUMPS_HIT);
        c.expect(std::hypot(x - stumps.x, y - stumps.y) < 1, p.name, "ball on the stumps at the stumps time");
    }
}

// Compares one shot with its row: frame count, step times, hidden runs and events first, then the
// rules for edges, smashed screens and held ends, and last the bounds and proportions of each
// shown ball and shadow.
void checkShot(Checker& c, const Path& p, const ShotRow& row)
{
    const auto& f = p.frames;
    const int n = row.frames;
    c.expect(static_cast<int>(f.size()) == n, p.name, "frame count");
    c.expect(!p.fast, p.name, "step length");
    // The last frame is left out because its step is the row's endStep, which may come later than
    // its index.
    for (int k = 0; k + 1 < n; ++k) {
        c.expect(f[k].step == k, p.name, "regular steps");
    }
    c.expect(f.back().step == row.endStep, p.name, "end step");
    c.expect(sameRun(p, &Frame::ball, row.ballHidden), p.name, "ball hidden run");
    c.expect(sameRun(p, &Frame::shadow, row.shadowHidden), p.name, "shadow hidden run");
    c.expect(eventFrame(p, Event::ReactToShot) == row.reactFrame, p.name, "reactToShot frame");
    // Edges are recognised by their name alone, and they must be the shots that carry hitStumps,
    // once each.
    const bool edge = p.name.find("Edge") != std::string::npos;
    c.expect(eventCount(p, Event::HitStumps) == (edge ? 1 : 0), p.name, "hitStumps only on edges");
    // A row without another event is not searched for stray ones here: hitStumps has just been
    // counted, and check() tests bounces per path and smashes over the whole table.
    if (row.otherEvent != Event::None) {
        c.expect(eventFrame(p, row.otherEvent) == row.otherFrame, p.name, "other event frame");
    }
    if (edge) {
        c.expect(row.otherEvent == Event::HitStumps && row.otherFrame < row.reactFrame, p.name,
            "hitStumps before reactToShot");
        const Vec stumps = pathPoint(art::STUMPS_HIT);
        const Frame& hit = f[row.otherFrame];
        c.expect(hit.ballX == tw(stumps.x) && hit.ballY == tw(stumps.y), p.name, "edge meets the stumps");
    }
    if (row.otherEvent == Event::SmashTvLeft || row.otherEvent == Event::SmashTvRight) {
        c.expect(row.otherFrame > row.reactFrame, p.name, "screen smashed after the ball is dead");
        const Vec screen
            = pathPoint(row.otherEvent == Event::SmashTvRight ? art::TV_SCREEN_RIGHT : art::TV_SCREEN_LEFT);
        // The ball's centre point has to lie within the screen's half sizes around its centre,
        // edges included; the ball's own size is not considered.
        const Frame& hit = f[row.otherFrame];
        c.expect(std::abs(units(hit.ballX) - screen.x) <= art::TV_SCREEN_HALF_WIDTH
                && std::abs(units(hit.ballY) - screen.y) <= art::TV_SCREEN_HALF_HEIGHT,
            p.name, "ball on the TV screen");
    }
    // Frames up to n - 2 lie at the step of their index, so an end step beyond n - 1 means one
    // long last step.
    const bool held = row.endStep > n - 1;
    if (held) {
        c.expect(!f[n - 1].ball && !f[n - 2].ball && !f[n - 1].shadow && !f[n - 2].shadow, p.name,
            "held end hides the last two frames");
        c.expect(row.reactFrame == n - 1, p.name, "held end carries reactToShot last");
        // The long step runs from frame n - 2 to the end. With 12 frames and an end step of 19 it
        // is 19 - 10 = 9 steps.
        c.expect(row.endStep - (n - 2) >= 2 && row.endStep - (n - 2) <= 14, p.name, "long step of 2 to 14");
        const int heldStep = p.name == "SweepSix1" ? 14 : p.name == "CutThree2" ? 34 : 19;
        c.expect(row.endStep == heldStep, p.name, "held end at its recorded step");
    }
    int shadows = 0;
    int halfHigh = 0;
    for (int k = 0; k < n; ++k) {
        const Frame& fr = f[k];
        shadows += fr.shadow;
        // Counts a shown shadow as half high when twice its height is within one stored unit of
        // its width.
        halfHigh += fr.shadow && std::abs(2 * fr.shadowHeight - fr.shadowWidth) <= 1;
        if (fr.ball) {
            c.expect(
                within(fr.ballX, -455.55, 354.5) && within(fr.ballY, -288.75, 401.65) && within(fr.ballWidth, 1.5, 250),
                p.name, "ball within the result bounds at frame " + std::to_string(k));
            const double ratio = static_cast<double>(fr.ballHeight) / static_cast<double>(fr.ballWidth);
            c.expect(ratio >= 0.975 && ratio <= 1.33, p.name, "ball height to width");
        }
        if (fr.shadow) {
            c.expect(
                within(fr.shadowX, -369.2, 355.3) && within(fr.shadowY, -83.55, 269.2) && within(fr.shadowWidth, 1, 20),
                p.name, "shadow within the result bounds at frame " + std::to_string(k));
            // Height must lie between a third of the width and the full width; multiplying by 3
            // keeps the comparison in stored units without a division.
            c.expect(3 * fr.shadowHeight >= fr.shadowWidth && fr.shadowHeight <= fr.shadowWidth, p.name,
                "shadow height to width");
        }
    }
    // More than half of the shown shadows must be half high: of 10, 6 are enough and 5 are not.
    // The first test lets a shot without any shown shadow pass.
    c.expect(shadows == 0 || 2 * halfHigh > shadows, p.name, "shadow half as high as wide in most frames");
}

} // namespace

std::vector<std::string> check(const std::vector<Path>& table)
{
    Checker c;
    c.expect(table.size() == 116, "table", "116 paths");
    std::set<std::string> names;
    int frames = 0;
    for (const Path& p : table) {
        // insert() reports false for a name already seen. Uniqueness matters because the lookups
        // below take the first path with a given name.
        c.expect(names.insert(p.name).second, p.name, "name unique");
        frames += static_cast<int>(p.frames.size());
        checkForm(c, p);
        c.expect(eventCount(p, Event::Bounce) == 0 || p.kind == Kind::Delivery, p.name, "bounce only on deliveries");
        c.expect(eventCount(p, Event::ReactToShot) == (p.kind == Kind::Shot ? 1 : 0), p.name,
            "reactToShot on every shot and nowhere else");
    }
    c.expect(frames == 4670, "table", "4,670 frames");
    // Smashes are totalled over all paths, so one on an unexpected path shows up even though no
    // row mentions it.
    int smashRight = 0;
    int smashLeft = 0;
    for (const Path& p : table) {
        smashRight += eventCount(p, Event::SmashTvRight);
        smashLeft += eventCount(p, Event::SmashTvLeft);
        if (p.kind == Kind::Blow) {
            c.expect(
                std::all_of(p.frames.begin(), p.frames.end(), [](const Frame& f) { return f.event == Event::None; }),
                p.name, "blows carry no event");
        }
    }
    c.expect(smashRight == 1 && smashLeft == 1, "table", "one smash of each screen");

    // A failed lookup records "missing" itself and returns null, so callers only have to skip
    // their own checks. The pointer refers into table and is valid only as long as that is.
    auto find = [&](const std::string& name) -> const Path* {
        for (const Path& p : table) {
            if (p.name == name) {
                return &p;
            }
        }
        c.expect(false, name, "missing");
        return nullptr;
    };
    for (const DeliveryRow& row : DELIVERIES) {
        if (const Path* p = find("C_" + std::to_string(row.id))) {
            checkDelivery(c, *p, row);
        }
    }

    // One pass over the shot rows fills these tallies, which are compared with fixed totals after
    // the loop. Adding, removing or reshaping a shot usually means updating several of those
    // totals.
    std::map<std::string, int> perResult;
    std::map<std::string, Vec> contactOf;
    int ball10 = 0;
    int shadow10 = 0;
    int shadow12 = 0;
    int shadow95 = 0;
    int shadowNone = 0;
    int shadowNever = 0;
    int ballInside = 0;
    int ballAtEnd = 0;
    int ballNever = 0;
    int held = 0;
    int reactLast = 0;
    int longestAfterReact = 0;
    for (const ShotRow& row : SHOTS) {
        const Path* p = find(std::string(row.name));
        if (p == nullptr) {
            // A missing shot enters no tally, so it can bring failed totals along with its own
            // message.
            continue;
        }
        checkShot(c, *p, row);
        for (const char* result : { "Edge", "Two", "Three", "Four", "Six" }) {
            perResult[result] += p->name.find(result) != std::string::npos;
        }
        // The stroke is the name up to the first initial of a result word: E, T, F or S. The
        // search starts at index 1 to pass over the stroke's own capital, so "SwabSix1" gives
        // "Swab" and not an empty string.
        const std::string stroke = p->name.substr(0, p->name.find_first_of("ETFS", 1));
        const Frame& first = p->frames[0];
        const Vec contact { units(first.ballX), units(first.ballY) };
        // contains() has to come before the index operator, which would insert a default point for
        // a new stroke. The first shot of a stroke sets the point and each later one is compared
        // with it.
        if (contactOf.contains(stroke)) {
            c.expect(contactOf[stroke].x == contact.x && contactOf[stroke].y == contact.y, p->name,
                "one contact point per stroke");
        }
        contactOf[stroke] = contact;
        ball10 += first.ballWidth == tw(10) && first.ballHeight == tw(10);
        c.expect(within(first.ballWidth, 9.2, 14) && within(first.ballHeight, 9.2, 14.05), p->name, "contact size");
        // Sorts the contact shadow into one of four tallies. A shown shadow of some other size
        // enters none of them, and the four expected counts, 45 + 8 + 3 + 29, add up to the 85
        // shots of the result totals.
        if (!first.shadow) {
            ++shadowNone;
        } else if (first.shadowWidth == tw(10) && first.shadowHeight == tw(5)) {
            ++shadow10;
        } else if (first.shadowWidth == tw(12) && first.shadowHeight == tw(6)) {
            ++shadow12;
        } else if (first.shadowWidth == tw(9.5) && first.shadowHeight == tw(4.8)) {
            ++shadow95;
        }
        const Range shadowRun = runOf(*p, &Frame::shadow);
        shadowNever += shadowRun.empty();
        // Each shot falls into exactly one ball tally: never hidden, hidden up to the last frame,
        // or hidden with the run ending earlier. The expected 46 + 34 + 5 again make 85.
        const Range ballRun = runOf(*p, &Frame::ball);
        ballNever += ballRun.empty();
        ballAtEnd += !ballRun.empty() && ballRun.to == row.frames - 1;
        ballInside += !ballRun.empty() && ballRun.to < row.frames - 1;
        held += row.endStep > row.frames - 1;
        reactLast += row.reactFrame == row.frames - 1;
        // Measured in frames, not steps, so the long step of a held end counts as one.
        longestAfterReact = std::max(longestAfterReact, row.frames - 1 - row.reactFrame);
    }
    c.expect(perResult["Edge"] == 10 && perResult["Two"] == 21 && perResult["Three"] == 13 && perResult["Four"] == 20
            && perResult["Six"] == 21,
        "table", "paths per result");
    c.expect(ball10 == 65, "table", "65 shots meet the ball at 10 x 10");
    c.expect(shadow10 == 45 && shadow12 == 8 && shadow95 == 3 && shadowNone == 29, "table", "contact shadows");
    c.expect(shadowNever == 6, "table", "six shots never hide the shadow");
    c.expect(ballInside == 5 && ballAtEnd == 34 && ballNever == 46, "table", "hidden ball runs");
    c.expect(held == 30, "table", "30 held ends");
    c.expect(reactLast == 46 && longestAfterReact == 74, "table", "where reactToShot falls");
    if (const Path* right = find("OffdriveSix2")) {
        // The distance is in frames, counted from reactToShot to the smash.
        c.expect(eventFrame(*right, Event::SmashTvRight) - eventFrame(*right, Event::ReactToShot) == 9, right->name,
            "right screen smashed nine frames after the dead ball");
    }
    if (const Path* left = find("SwabSix1")) {
        c.expect(eventFrame(*left, Event::SmashTvLeft) - eventFrame(*left, Event::ReactToShot) == 24
                && eventFrame(*left, Event::SmashTvLeft) == static_cast<int>(left->frames.size()) - 1,
            left->name, "left screen smashed on the last frame");
    }

    // The body blow is pinned at both ends only; between them just the general form, the hidden
    // shadow, the shown ball and the absence of events are tested.
    if (const Path* body = find("BlowBody")) {
        const Frame& a = body->frames.front();
        const Frame& z = body->frames.back();
        const Vec from = pathPoint(art::BATSMAN_BODY);
        const Vec to = pathPoint(art::BATSMAN_BODY_BLOW_END);
        c.expect(body->frames.size() == 37 && z.step == 36, body->name, "37 frames");
        c.expect(a.ballX == tw(from.x) && a.ballY == tw(from.y) && a.ballWidth == tw(12) && a.ballHeight == tw(12.05),
            body->name, "first frame");
        c.expect(z.ballX == tw(to.x) && z.ballY == tw(to.y) && z.ballWidth == tw(10) && z.ballHeight == tw(10),
            body->name, "last frame");
        c.expect(sameRun(*body, &Frame::shadow, EVERY) && sameRun(*body, &Frame::ball, EMPTY), body->name, "no shadow");
    }
    if (const Path* skull = find("BlowSkull")) {
        const Frame& a = skull->frames.front();
        const Frame& z = skull->frames.back();
        const Vec from = pathPoint(art::BATSMAN_HEAD);
        const Vec to = pathPoint(art::BATSMAN_HEAD_BLOW_END);
        // Ten frames ending at step 9, so no step is longer than the others as long as steps are
        // whole numbers.
        c.expect(skull->frames.size() == 10 && z.step == 9, skull->name, "10 frames");
        c.expect(a.ballX == tw(from.x) && a.ballY == tw(from.y) && a.ballWidth == tw(15) && a.ballHeight == tw(15.05),
            skull->name, "first frame");
        c.expect(z.ballX == tw(to.x) && z.ballY == tw(to.y) && z.ballWidth == tw(180) && z.ballHeight == tw(180.85),
            skull->name, "last frame");
        c.expect(
            sameRun(*skull, &Frame::shadow, EVERY) && sameRun(*skull, &Frame::ball, EMPTY), skull->name, "no shadow");
        // Looks the path up by name, so the rule holds here even if its kind is not Blow.
        for (const Frame& fr : skull->frames) {
            c.expect(fr.event == Event::None, skull->name, "no event");
        }
    }

    // The anchors themselves: pitch points on the pitch, screens mirrored.
    for (const PitchRow& row : PITCH_POINTS) {
        // Pitch points are stored relative to the path origin; adding it gives the coordinates in
        // which the pitch outline is defined.
        const double x = units(row.x) + art::PATH_ORIGIN.x;
        const double y = units(row.y) + art::PATH_ORIGIN.y;
        const double t = (y - art::PITCH_FAR_Y) / (art::PITCH_NEAR_Y - art::PITCH_FAR_Y);
        // The half width changes linearly from the far edge (t = 0) to the near edge (t = 1); at t
        // = 0.5 it is the mean of the two. The point must lie between both edges and within that
        // half width of the centre line.
        const double half = art::PITCH_FAR_HALF_WIDTH + (art::PITCH_NEAR_HALF_WIDTH - art::PITCH_FAR_HALF_WIDTH) * t;
        c.expect(t >= 0 && t <= 1 && std::abs(x - art::PITCH_CENTRE_X) <= half, "pitch",
            "point of " + std::to_string(row.id) + " on the pitch");
        const int length = row.id / 100 % 10;
        // The y bands follow the length digit and do not overlap: length 1 pitches nearest the
        // batsman, length 2 further back, and any other digit is held to the narrow band furthest
        // away.
        const bool byLength = length == 1 ? within(row.y, 37.55, 51.45)
            : length == 2                 ? within(row.y, -2.85, 4.7)
                                          : within(row.y, -19.3, -19.2);
        c.expect(byLength, "pitch", "point of " + std::to_string(row.id) + " at its length");
    }
    // Two points are mirrored when the middle of their x values is the mirror line; comparing the
    // sum with twice that line avoids a division. The equality is exact, so the constants must
    // match without rounding error.
    c.expect(art::TV_SCREEN_LEFT.x + art::TV_SCREEN_RIGHT.x == 2 * art::STAGE_MIRROR_X
            && art::TV_SCREEN_LEFT.y == art::TV_SCREEN_RIGHT.y,
        "screens", "mirrored about the centre line");
    return c.failures;
}

} // namespace ballpaths
