/*
 * Reads OBJ text into an indexed mesh and caches meshes by name. The parser goes line by line:
 * positions, normals and uvs gather in lists, and each face looks its corners up there, adds or
 * reuses vertices and appends a fan of triangles. Material changes cut the index list into
 * sub-meshes. GetMesh sends built-in names to the shape builders and other names through the
 * parser, and stores only finished meshes. Errors are thrown as MeshError, so a caller gets a
 * whole mesh or none.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <tuple>

#include "platform/app/game_files.h"
#include "platform/math/numbers.h"
#include "platform/math/mesh_data.h"

namespace lt {

namespace {

// Resolves a 1-based (or negative, counted from the end) OBJ index.
int ObjIndex(std::string_view token, std::size_t count, const std::string& where) {
    auto v = ParseInt(token);
    if (!v || *v == 0) throw MeshError(where + ": bad index '" + std::string(token) + "'");
    // With 8 entries, 1 becomes 0, 8 becomes 7 and -1 becomes 7; -9 becomes -1 and fails the range
    // check, as does 9.
    int i = *v > 0 ? *v - 1 : static_cast<int>(count) + *v;
    if (i < 0 || i >= static_cast<int>(count)) throw MeshError(where + ": index " + std::string(token) + " out of range");
    return i;
}

float ObjFloat(std::istringstream& in, const std::string& where) {
    // Read as text first, so the error can quote what stood there.
    std::string t;
    in >> t;
    auto v = ParseFloat(t);
    if (!v) throw MeshError(where + ": expected a number, found '" + t + "'");
    return *v;
}

}  // namespace

MeshData ParseObj(const std::string& text, const std::string& nameForErrors) {
    std::vector<Vec3> positions, normals;
    std::vector<Vec2> uvs;
    MeshData mesh;
    mesh.name = nameForErrors;
    // Lets corners that agree in position, uv and normal share one vertex; only faces with normals
    // use it.
    std::map<std::tuple<int, int, int>, std::uint32_t> corners;  // (v, vt, vn) -> vertex
    auto closeSubMesh = [&] {
        std::uint32_t end = static_cast<std::uint32_t>(mesh.indices.size());
        // Each range starts where the last one ended, so the ranges cover the indices without
        // gaps. An empty range is dropped unless it would be the first.
        std::uint32_t start = mesh.subMeshes.empty() ? 0 : mesh.subMeshes.back().first + mesh.subMeshes.back().count;
        if (end > start || mesh.subMeshes.empty()) mesh.subMeshes.push_back({start, end - start});
    };

    std::istringstream lines(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(lines, line)) {
        ++lineNo;
        std::string where = nameForErrors + ":" + std::to_string(lineNo);
        std::istringstream in(line);
        std::string kind;
        if (!(in >> kind) || kind[0] == '#') continue;
        if (kind == "v") {
            // Declarators run left to right, so the reads take x, y, z in file order; as arguments
            // of one call their order would be unspecified.
            float x = ObjFloat(in, where), y = ObjFloat(in, where), z = ObjFloat(in, where);
            positions.push_back({-x, y, z});  // right-handed file, left-handed world
        } else if (kind == "vn") {
            float x = ObjFloat(in, where), y = ObjFloat(in, where), z = ObjFloat(in, where);
            normals.push_back(Vec3{-x, y, z}.Normalized());
        } else if (kind == "vt") {
            float u = ObjFloat(in, where), v = ObjFloat(in, where);
            uvs.push_back({u, v});
        } else if (kind == "usemtl") {
            // A material named before the first face closes nothing, and two in a row add no empty
            // sub-mesh.
            if (!mesh.indices.empty()) closeSubMesh();
        } else if (kind == "f") {
            std::vector<std::tuple<int, int, int>> parsed;  // (v, vt, vn), -1 when absent
            std::string corner;
            while (in >> corner) {
                std::string parts[3];
                int part = 0;
                // "7//3" splits into "7", "" and "3", and "7/2" leaves the third part empty; an
                // empty uv or normal part counts as absent.
                for (char ch : corner) {
                    if (ch != '/') parts[part] += ch;
                    else if (++part > 2) throw MeshError(where + ": bad face corner '" + corner + "'");
                }
                // Counts are those read so far: a negative index counts back from this line, and a
                // face naming a position further down the file throws.
                parsed.emplace_back(ObjIndex(parts[0], positions.size(), where),
                                    parts[1].empty() ? -1 : ObjIndex(parts[1], uvs.size(), where),
                                    parts[2].empty() ? -1 : ObjIndex(parts[2], normals.size(), where));
            }
            if (parsed.size() < 3) throw MeshError(where + ": a face needs at least three corners");
            // One corner without a normal makes the whole face flat, even if the others have
            // theirs.
            bool hasNormals = true;
            for (auto& [v, t, n] : parsed) hasNormals = hasNormals && n >= 0;
            // Without normals the face is flat: its own corners, facing the front side.
            Vec3 flat;
            if (!hasNormals) {
                // Corners 0, 2, 1 rather than 0, 1, 2: the mirrored x reversed the winding, and
                // this order matches the triangles emitted below, so the normal points out of the
                // front.
                Vec3 a = positions[std::get<0>(parsed[0])], b = positions[std::get<0>(parsed[2])], c = positions[std::get<0>(parsed[1])];
                flat = Cross(b - a, c - a).Normalized();
            }
            std::vector<std::uint32_t> face;
            for (auto& key : parsed) {
                auto [v, t, n] = key;
                // Flat corners are neither looked up nor recorded, since their normal belongs to
                // this face alone.
                if (hasNormals)
                    if (auto it = corners.find(key); it != corners.end()) {
                        face.push_back(it->second);
                        continue;
                    }
                mesh.vertices.push_back({positions[v], hasNormals ? normals[n] : flat, t >= 0 ? uvs[t] : Vec2{}});
                face.push_back(static_cast<std::uint32_t>(mesh.vertices.size() - 1));
                if (hasNormals) corners[key] = face.back();
            }
            // The mirror reverses the winding, so each fan triangle is turned back.
            for (std::size_t i = 1; i + 1 < face.size(); ++i)
                mesh.indices.insert(mesh.indices.end(), {face[0], face[i + 1], face[i]});
        }
        // o, g, s, mtllib and the rest carry nothing the renderer uses.
    }
    if (mesh.indices.empty()) throw MeshError(nameForErrors + ": no faces");
    // Closes the range of the last material, which no later usemtl line ends.
    closeSubMesh();
    mesh.ComputeBounds();
    return mesh;
}

const MeshData& GetMesh(const std::string& name) {
    static std::map<std::string, std::unique_ptr<MeshData>, std::less<>> cache;
    if (auto it = cache.find(name); it != cache.end()) return *it->second;
    MeshData mesh;
    if (IsPrimitiveMesh(name)) {
        mesh = MakePrimitiveMesh(name);
    } else {
        if (name.empty()) throw MeshError("mesh: no name given");
        std::string path = AssetPath(name);
        std::ifstream file(path, std::ios::binary);
        if (!file) throw MeshError("mesh '" + name + "': cannot open " + path);
        std::stringstream text;
        text << file.rdbuf();
        mesh = ParseObj(text.str(), name);
    }
    // The entry is made only after loading succeeded, so a throw above leaves no null entry and
    // the next call tries again. The mesh sits behind its own pointer and is not replaced here, so
    // returned references stay valid as the cache grows.
    auto& slot = cache[name];
    slot = std::make_unique<MeshData>(std::move(mesh));
    return *slot;
}

}  // namespace lt
