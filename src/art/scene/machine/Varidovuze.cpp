/*
 * Draws the machine and assembles it from a body container that holds one drawn shape and the
 * separate face. Three coordinate spaces meet here: the layout's, the machine's own and the body
 * container's. Positions given in layout units, such as the outlet and the ground, are converted
 * inwards one step at a time, while the head, legs and fins use fixed body units. The drawing
 * itself goes through a static method, so it needs no machine instance.
 */
#include "art/scene/machine/Varidovuze.h"

#include "art/GameLayoutValues.h"
#include "art/Palette.h"
#include "art/SceneAnchors.h"
#include "art/scene/machine/Drawing.h"
#include "art/scene/machine/MachineColours.h"
#include "art/scene/machine/VaridovuzeFace.h"

#include "platform/Shape.h"

#include <cmath>

namespace zorvath::art {

using platform::Paint;
using platform::Path;
using platform::Stroke;

namespace {

// The body container's own units, where the face and the outlet are placed.
double bodyX(double machineX)
{
    // Undoes the container's placement, so the scale must not be zero. If the body sat at x 10
    // with scale 2, machine x 30 would be body x 10.
    return (machineX - layout::VARIDOVUZE_BODY.x) / layout::VARIDOVUZE_BODY.scaleX;
}

double bodyY(double machineY)
{
    return (machineY - layout::VARIDOVUZE_BODY.y) / layout::VARIDOVUZE_BODY.scaleY;
}

// Only the feet and the shadow follow groundY; the hips, braces and cross bar sit at fixed
// heights. The bar ends at y 54, so the ground has to lie below that for the legs to keep their
// shape.
void drawLegsAndShadow(platform::Graphics& g, double groundY)
{
    using namespace machinecolours;
    g.fill(Path().ellipse(0, groundY, 44, 5), Paint::radial(0, groundY, 44, { { 0, 0, 0.55 }, { 1, 0, 0 } }));
    for (const double side : { -1.0, 1.0 }) {
        // Multiplying x by side mirrors the leg, and its gradient runs from the inner edge
        // outwards on both sides.
        g.fillAndStroke(drawing::polygon({ { side * 10, 26 }, { side * 18, 24 }, { side * 34, groundY - 1 },
                            { side * 26, groundY - 1 } }),
            drawing::horizontal(side * 10, side * 34, { { 0, palette::STEEL_DARK }, { 1, STEEL_BLACK } }),
            Stroke::solid(0.8, STEEL_BLACK));
        g.fillAndStroke(Path().roundRect(side * 30 - 7, groundY - 3, 14, 4, 1.5), Paint::solid(palette::STEEL_DARK),
            Stroke::solid(0.6, STEEL_BLACK));
        g.line(side * 14, 40, side * 24, 52, Stroke::solid(0.8, palette::STEEL, 0.5));
    }
    g.fillAndStroke(Path().rect(-22, 50, 44, 4), Paint::solid(palette::STEEL_DARK), Stroke::solid(0.6, STEEL_BLACK));
}

// The fins start at x 30, inside the head's widest half-width of 36, so the head drawn later
// covers their inner edges.
void drawSideFins(platform::Graphics& g)
{
    using namespace machinecolours;
    for (const double side : { -1.0, 1.0 }) {
        g.fillAndStroke(drawing::polygon({ { side * 30, -18 }, { side * 50, -36 }, { side * 46, -10 },
                            { side * 40, 12 }, { side * 32, 14 } }),
            drawing::vertical(-36, 14, { { 0, palette::MACHINE_BODY_LIGHT }, { 1, STEEL_BLACK } }),
            Stroke::solid(0.9, STEEL_BLACK));
        g.stroke(Path().moveTo(side * 47, -30).lineTo(side * 42, -6).lineTo(side * 37, 10),
            Stroke::solid(1.4, palette::MACHINE_TRIM, 0.9));
        // Exhaust vents.
        for (int i = 0; i < 3; ++i)
            g.line(side * 34, -6 + i * 5, side * 40, -9 + i * 5, Stroke::solid(1.2, STEEL_BLACK, 0.9));
    }
}

// The outline is fixed, but the chevron's peak, the hole and its ring follow faceX and faceY.
// Moving the face far in the layout would carry them off the head.
void drawHead(platform::Graphics& g, double faceX, double faceY)
{
    using namespace machinecolours;
    const Path head = Path()
                          .moveTo(-30, -28)
                          .quadTo(0, -52, 30, -28)
                          .lineTo(36, 4)
                          .quadTo(32, 27, 16, 31)
                          .lineTo(-16, 31)
                          .quadTo(-32, 27, -36, 4)
                          .close();
    g.fillAndStroke(head,
        drawing::litSphere(-6, -14, 56, -14, -30,
            { { 0, 0x7A8294 }, { 0.35, palette::MACHINE_BODY_LIGHT }, { 0.75, palette::MACHINE_BODY },
                { 1, STEEL_BLACK } }),
        Stroke::solid(1.2, STEEL_BLACK));
    // Armour seams and a glint of floodlight along the crown.
    g.stroke(Path().moveTo(-24, -30).quadTo(0, -46, 24, -30), Stroke::solid(1.6, STEEL_EDGE, 0.35));
    g.stroke(Path().moveTo(-33, 0).quadTo(-30, 18, -14, 24), Stroke::solid(0.8, STEEL_BLACK, 0.8));
    g.stroke(Path().moveTo(33, 0).quadTo(30, 18, 14, 24), Stroke::solid(0.8, STEEL_BLACK, 0.8));
    // A red war-paint chevron over the face.
    g.fill(drawing::polygon(
               { { -27, -27 }, { faceX, faceY - 24 }, { 27, -27 }, { 24, -22 }, { faceX, faceY - 19 }, { -24, -22 } }),
        Paint::solid(palette::MACHINE_TRIM, 0.95));
    for (const double side : { -1.0, 1.0 }) {
        // The rivets step inwards with the narrowing jaw: x 27, 25.8 and 24.6 at y -12, -2 and 8.
        for (int i = 0; i < 3; ++i)
            g.fillCircle(side * (27 - i * 1.2), -12 + i * 10, 1.1, palette::STEEL, 0.8);
    }
    // The face hole: the face is drawn over it on its own.
    g.fill(Path().circle(faceX, faceY, VaridovuzeFaceArt::PLATE_RADIUS + 2.5), Paint::solid(STEEL_BLACK));
    // The ring is 1.6 wide, so it spans 1.4 to 3 beyond the plate radius and hides the hole's edge
    // at 2.5. An unscaled face leaves a dark gap of 1.4 around itself.
    g.stroke(
        Path().circle(faceX, faceY, VaridovuzeFaceArt::PLATE_RADIUS + 2.2), Stroke::solid(1.6, palette::STEEL, 0.85));
    // Warning lamps on the crown.
    for (const double side : { -1.0, 1.0 }) {
        // Halo, lamp and glint are painted in that order, each smaller than the last.
        drawing::glow(g, side * 15, -38, 7, LAMP_RED, 0.6);
        g.fillCircle(side * 15, -38, 2.2, LAMP_RED);
        g.fillCircle(side * 15 - 0.6, -38.7, 0.8, 0xFFD0C8);
    }
}

// The point (x, y) is the centre of the dark mouth; the spout rises 10 units above it.
void drawOutlet(platform::Graphics& g, double x, double y)
{
    using namespace machinecolours;
    g.fillAndStroke(Path().roundRect(x - 9, y - 10, 18, 10, 2),
        drawing::horizontal(x - 9, x + 9, { { 0, STEEL_BLACK }, { 0.4, palette::STEEL }, { 1, STEEL_BLACK } }),
        Stroke::solid(0.8, STEEL_BLACK));
    g.fillAndStroke(Path().ellipse(x, y, 7.5, 3.2), Paint::solid(0x000000), Stroke::solid(1.4, palette::STEEL));
    g.stroke(Path().moveTo(x - 6, y - 4).lineTo(x + 6, y - 4), Stroke::solid(1, palette::MACHINE_TRIM, 0.9));
}

} // namespace

double Varidovuze::outletX()
{
    // The inverse of the machine's placement in the layout, which keeps the drawn outlet at
    // BALL_OUTLET when the machine is moved or scaled there.
    return (BALL_OUTLET.x - layout::VARIDOVUZE.x) / layout::VARIDOVUZE.scaleX;
}

double Varidovuze::outletY()
{
    return (BALL_OUTLET.y - layout::VARIDOVUZE.y) / layout::VARIDOVUZE.scaleY;
}

void Varidovuze::drawBody(platform::Graphics& graphics)
{
    // Two steps: layout units to machine units in the brackets, then machine units to body units.
    // This puts the feet at the height of the ball's shadow under the outlet.
    const double groundY = bodyY((OUTLET_SHADOW.y - layout::VARIDOVUZE.y) / layout::VARIDOVUZE.scaleY);
    drawLegsAndShadow(graphics, groundY);
    drawSideFins(graphics);
    // The outlet comes before the head, so where the two overlap the head covers the top of the
    // spout.
    drawOutlet(graphics, bodyX(outletX()), bodyY(outletY()));
    drawHead(graphics, layout::VARIDOVUZE_FACE.x, layout::VARIDOVUZE_FACE.y);
}

Varidovuze::Varidovuze()
    : body_(make<platform::DisplayObjectContainer>())
    , face_(make<VaridovuzeFace>())
{
    const double faceX = layout::VARIDOVUZE_FACE.x;
    const double faceY = layout::VARIDOVUZE_FACE.y;
    auto& shape = make<platform::Shape>();
    drawBody(shape.graphics());
    body_.addChild(shape);

    face_.setName("face");
    face_.setX(faceX);
    face_.setY(faceY);
    face_.setScaleX(layout::VARIDOVUZE_FACE.scaleX);
    face_.setScaleY(layout::VARIDOVUZE_FACE.scaleY);
    // Added after the shape, so the face lies over the hole painted for it.
    body_.addChild(face_);

    body_.setName("varidovuze");
    // These must stay the same four values that bodyX and bodyY undo, or the outlet and the feet
    // would leave their layout positions.
    body_.setX(layout::VARIDOVUZE_BODY.x);
    body_.setY(layout::VARIDOVUZE_BODY.y);
    body_.setScaleX(layout::VARIDOVUZE_BODY.scaleX);
    body_.setScaleY(layout::VARIDOVUZE_BODY.scaleY);
    addChild(body_);
}

} // namespace zorvath::art
