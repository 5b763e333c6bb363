/*
 * Draws each played level as a top-down picture and gathers the pictures and the run's figures in
 * one folder, as summary.json and index.html. BeginLevel copies the city, checkpoints and parking
 * bays out of the loaded scene, Frame adds at most one route sample per call, and EndLevel paints
 * it all into a PNG and returns its file name. Finish links the pictures by the names it finds in
 * the summary. The members hold one level at a time, so EndLevel has to come before the next
 * BeginLevel.
 */
#include "autoplay/AutoplayReport.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <system_error>

#include "autoplay/CollisionMarks.h"
#include "autoplay/MapPicture.h"
#include "level/Level.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/vehiclekit/GameController.h"
#include "platform/vehiclekit/Vehicle.h"

namespace {

constexpr int kPictureWidth = 900;
constexpr MapPicture::Rgb kBackground{238, 238, 232};
constexpr MapPicture::Rgb kCheckpoint{230, 150, 20};
constexpr MapPicture::Rgb kParking{40, 160, 70};
constexpr MapPicture::Rgb kCollision{10, 10, 10};
// The city's pictures are lightened so that the route stands out on them.
constexpr float kCityLightening = 0.55f;

// Clamping first keeps the result within a byte. Black comes out as 140 (0.55 * 255), white stays
// 255.
std::uint8_t Lightened(float channel) {
    const float light = std::clamp(channel, 0.0f, 1.0f) * (1 - kCityLightening) + kCityLightening;
    return static_cast<std::uint8_t>(light * 255);
}

// Blue at a stand, through green, to red at the top speed.
MapPicture::Rgb SpeedColor(float share) {
    // Both halves meet at pure green {0, 200, 0}. A share of 0.25 gives {0, 100, 115}, one of 0.75
    // gives {115, 100, 0}.
    const float t = std::clamp(share, 0.0f, 1.0f);
    if (t < 0.5f)
        return {0, static_cast<std::uint8_t>(t * 2 * 200),
                static_cast<std::uint8_t>((1 - t * 2) * 230)};
    return {static_cast<std::uint8_t>((t - 0.5f) * 2 * 230),
            static_cast<std::uint8_t>((1 - (t - 0.5f) * 2) * 200), 0};
}

// Visits parents before children. An inactive object ends the descent, so its whole subtree is
// left out even where a child is itself active.
void ForEachObject(engine::GameObject& object,
                   const std::function<void(engine::GameObject&)>& visit) {
    if (!object.activeSelf())
        return;
    visit(object);
    for (const auto& child : object.children())
        ForEachObject(*child, visit);
}

// Works character by character, so the ampersands it adds are not escaped again. Double quotes are
// covered because Finish also puts escaped text into double-quoted attributes.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// dump() alone would leave JSON quotes around a string. Numbers come out as written in JSON, and
// null as the word null.
std::string Text(const nlohmann::ordered_json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing before the test flushes the buffer, so a late failure such as a full disk is noticed
    // too. A failure is only logged.
    out.close();
    if (!out)
        engine::log().Error("report: cannot write " + path.string());
}

}  // namespace

AutoplayReport::AutoplayReport(std::filesystem::path dir) : dir_(std::move(dir)) {
    // An existing folder is accepted and its files stay. The error code form lets a failed
    // creation be reported with the option's name and the path.
    std::error_code error;
    std::filesystem::create_directories(dir_, error);
    if (error || !std::filesystem::is_directory(dir_))
        throw std::runtime_error("--report \"" + dir_.string() + "\" cannot be made a folder" +
                                 (error ? ": " + error.message() : ""));
}

void AutoplayReport::BeginLevel(engine::Engine& engine) {
    city_.clear();
    checkpoints_.clear();
    parking_.clear();
    route_.clear();
    collisions_.clear();
    driving_ = false;
    for (engine::GameObject* root : engine.scenes().Roots()) {
        if (root->name() != "City")
            continue;
        ForEachObject(*root, [&](engine::GameObject& object) {
            const auto* renderer = object.GetComponent<engine::Renderer>();
            if (!renderer || !renderer->enabled())
                return;
            const engine::Vector3 centre = object.transform().position() +
                                           object.transform().rotation() * renderer->boundsCenter();
            const engine::Vector3 half = renderer->boundsSize() * 0.5f;
            // Grey for objects without a material or whose first material has no colour; after
            // lightening, 0.6 becomes 209.
            engine::Color color{0.6f, 0.6f, 0.6f, 1};
            if (!renderer->materials().empty() &&
                renderer->materials().front().HasColor(engine::Material::kColor))
                color = renderer->materials().front().color();
            city_.push_back({centre.x - half.x, centre.z - half.z, centre.x + half.x,
                             centre.z + half.z, Lightened(color.r), Lightened(color.g),
                             Lightened(color.b)});
        });
    }
    if (const Level* level = Level::instance(engine).Get()) {
        for (const Level::CarsData& mission : level->levelthing) {
            // One list per mission, in child order, so that EndLevel never joins the checkpoints
            // of two missions. A mission without a checkpoint parent adds an empty list.
            std::vector<engine::Vector3> points;
            if (const engine::Transform* parent = mission.Prntcheckpoints.Get()) {
                for (const auto& child : parent->gameObject().children())
                    points.push_back(child->transform().position());
            }
            checkpoints_.push_back(std::move(points));
            if (const engine::GameObject* parking = mission.ParkingPoint.Get())
                parking_.push_back(parking->transform().position());
        }
    }
}

void AutoplayReport::Frame(engine::Engine& engine) {
    engine::GameController* controller = engine::GameController::Instance(engine);
    engine::Vehicle* vehicle = controller ? controller->drivenVehicle() : nullptr;
    if (!vehicle) {
        // Breaks the route: the next sample is stored as not joined, so no line is drawn across
        // the time without a vehicle.
        driving_ = false;
        return;
    }
    engine::GameObject& object = vehicle->gameObject();
    // Added once per vehicle object, however many frames it is driven. The component keeps a
    // pointer to collisions_, so this report must stay in place and outlive it.
    if (!object.GetComponent<CollisionMarks>())
        object.AddComponent<CollisionMarks>()->marks = &collisions_;
    // A top speed of zero or less is replaced by 1 to keep the division below defined.
    const float top = vehicle->topSpeed() > 0 ? vehicle->topSpeed() : 1;
    // Reversing counts like driving forwards: speed -10 with a top speed of 40 is stored as 0.25.
    // The sample takes driving_ as the previous frame left it, so the flag may only be set
    // afterwards.
    route_.push_back({object.transform().position(), std::abs(vehicle->speed()) / top, driving_});
    driving_ = true;
}

std::string AutoplayReport::EndLevel(int level) {
    float minX = 0, minZ = 0, maxX = 0, maxZ = 0;
    bool any = false;
    // The first point sets all four bounds; growing from the initial zeros would always pull the
    // world's origin into the picture.
    auto grow = [&](float x, float z) {
        minX = any ? std::min(minX, x) : x;
        maxX = any ? std::max(maxX, x) : x;
        minZ = any ? std::min(minZ, z) : z;
        maxZ = any ? std::max(maxZ, z) : z;
        any = true;
    };
    for (const Box& box : city_) {
        grow(box.minX, box.minZ);
        grow(box.maxX, box.maxZ);
    }
    for (const Sample& sample : route_)
        grow(sample.position.x, sample.position.z);
    MapPicture picture(minX, minZ, maxX, maxZ, kPictureWidth, kBackground);
    // Painted from back to front: city, bays, checkpoints, route, collisions. Changing the order
    // would let the city cover the marks.
    for (const Box& box : city_)
        picture.FillBox(box.minX, box.minZ, box.maxX, box.maxZ, {box.r, box.g, box.b});
    for (const engine::Vector3& bay : parking_) {
        picture.FillBox(bay.x - 3, bay.z - 3, bay.x + 3, bay.z + 3, kParking);
    }
    for (const auto& points : checkpoints_) {
        // Written as i + 1 < size because size() - 1 would wrap around for an empty list.
        for (std::size_t i = 0; i + 1 < points.size(); ++i)
            picture.Line(points[i], points[i + 1], 1, kCheckpoint);
        for (const engine::Vector3& point : points)
            picture.Ring(point, 7, 2.5f, kCheckpoint);
    }
    // Starts at 1 since each segment needs the sample before it; the segment takes the colour of
    // the speed at its end.
    for (std::size_t i = 1; i < route_.size(); ++i) {
        if (route_[i].joined)
            picture.Line(route_[i - 1].position, route_[i].position, 3,
                         SpeedColor(route_[i].speed));
    }
    for (const engine::Vector3& at : collisions_) {
        // Half diagonals of the cross. A collision at x 10, z 20 gives strokes from (7, 17) to
        // (13, 23) and from (7, 23) to (13, 17).
        const engine::Vector3 a{3, 0, 3}, b{3, 0, -3};
        picture.Line(at - a, at + a, 2.5f, kCollision);
        picture.Line(at - b, at + b, 2.5f, kCollision);
    }
    // Levels count from 0 here and from 1 in file names: level 0 is saved as level-1.png.
    const std::string name = "level-" + std::to_string(level + 1) + ".png";
    std::string error;
    if (!picture.Save((dir_ / name).string(), error)) {
        engine::log().Error("report: " + (dir_ / name).string() + ": " + error);
        // The empty name marks a missing picture; given that as the level's "picture", Finish
        // leaves the image out.
        return "";
    }
    return name;
}

// The summary must hold "levels" and "events", and each level every field read below: operator[]
// on a const JSON object does not add missing keys. Only "run" and its "line" may be absent.
void AutoplayReport::Finish(const nlohmann::ordered_json& summary) const {
    WriteFile(dir_ / "summary.json", summary.dump(2) + "\n");
    std::string html =
        "<!doctype html>\n<html><head><meta charset=\"utf-8\"><title>Autoplay report</title>\n"
        "<style>body{font-family:sans-serif;margin:2em}table{border-collapse:collapse}"
        "td,th{border:1px solid #bbb;padding:.3em .6em;text-align:right}"
        "td:nth-child(2),td:nth-child(3){text-align:left}img{max-width:100%;border:1px solid #bbb}"
        "</style></head><body>\n<h1>Autoplay report</h1>\n<p>" +
        Escaped(Text(summary.value("run", nlohmann::ordered_json::object()).value("line", ""))) +
        "</p>\n<table>\n<tr><th>level</th><th>name</th><th>result</th><th>game time</th>"
        "<th>time left</th><th>reward</th><th>cash after</th></tr>\n";
    for (const auto& level : summary["levels"]) {
        html += "<tr><td><a href=\"#level-" + Text(level["level"]) + "\">" + Text(level["level"]) +
                "</a></td><td>" + Escaped(Text(level["name"])) + "</td><td>" +
                Escaped(Text(level["result"])) + "</td><td>" + Text(level["gameTime"]) +
                "</td><td>" + (level["timeLeft"].is_null() ? "-" : Text(level["timeLeft"])) +
                "</td><td>" + Text(level["reward"]) + "</td><td>" + Text(level["cashAfter"]) +
                "</td></tr>\n";
    }
    html +=
        "</table>\n<p>Route: blue at a stand to red at top speed; orange rings: checkpoints "
        "in order; green squares: parking bays; black crosses: collisions.</p>\n";
    for (const auto& level : summary["levels"]) {
        html += "<h2 id=\"level-" + Text(level["level"]) + "\">Level " + Text(level["level"]) +
                " " + Escaped(Text(level["name"])) + ": " + Escaped(Text(level["result"])) +
                "</h2>\n";
        if (!Text(level["picture"]).empty())
            html += "<img src=\"" + Escaped(Text(level["picture"])) +
                    "\" alt=\"the route of level " + Text(level["level"]) + "\">\n";
    }
    html += "<h2>Analytics events</h2>\n<table>\n";
    // Events map to services and their counts: {"A": 2, "B": 1} becomes the cell "A 2, B 1".
    for (const auto& [event, services] : summary["events"].items()) {
        std::string counts;
        for (const auto& [service, count] : services.items())
            counts += (counts.empty() ? "" : ", ") + service + " " + count.dump();
        html += "<tr><td style=\"text-align:left\">" + Escaped(event) + "</td><td>" +
                Escaped(counts) + "</td></tr>\n";
    }
    html += "</table>\n</body></html>\n";
    WriteFile(dir_ / "index.html", html);
}
