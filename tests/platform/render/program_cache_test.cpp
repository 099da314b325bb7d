// Programs kept in the data folder: a later run gets the linked program back, and a
// damaged or foreign file only means the program is compiled and kept again.
#include <gtest/gtest.h>

#include <GLES3/gl3.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/render/gl_program.h"
#include "platform/render/program_cache.h"
#include "platform/render/window.h"

namespace lt::test {
namespace {

namespace fs = std::filesystem;

// Makes one triangle that covers the window from gl_VertexID alone, with no vertex data. Ids 0, 1
// and 2 give corners (0,0), (4,0) and (0,4), which become (-1,-1), (3,-1) and (-1,3) after
// subtracting 1, and the -1 to 1 square lies inside them.
const char* const kVertex = R"(#version 300 es
void main() {
    vec2 corner = vec2(float((gl_VertexID & 1) << 2), float((gl_VertexID & 2) << 1));
    gl_Position = vec4(corner - 1.0, 0.0, 1.0);
}
)";
const char* const kFragment = R"(#version 300 es
precision mediump float;
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; }
)";

// Gives each test a GL context and a cache folder of its own. Programs are locals of the test
// bodies, so they are destroyed before window_ takes the context away.
class ProgramCache : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        window_ = Window::Create({"program cache test", 64, 64, true, false}, &error);
        if (!window_) GTEST_SKIP() << "no window here: " << error;
        GLint formats = 0;
        glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
        // With no binary format the driver cannot hand a linked program back, so there would be
        // nothing to keep.
        if (formats <= 0) GTEST_SKIP() << "this driver keeps no program binaries";
        // The test's name is part of the path, so tests of this fixture do not find each other's
        // programs.
        folder_ = fs::temp_directory_path() / ("lintara-programs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted earlier run may have left, which would upset the file counts.
        fs::remove_all(folder_);
        SetProgramCacheFolder(folder_.string());
    }
    void TearDown() override {
        // The cache setting outlives the fixture, so it is switched off before the folder is
        // deleted. TearDown also runs after a skip in SetUp, when folder_ may still be empty.
        SetProgramCacheFolder("");
        if (!folder_.empty()) fs::remove_all(folder_);
    }
    std::vector<fs::path> Kept() const {
        std::vector<fs::path> files;
        // The folder need not exist: SetUp deletes it and only names it to the cache. A missing
        // folder counts as no files.
        if (fs::exists(folder_))
            for (const auto& e : fs::directory_iterator(folder_)) files.push_back(e.path());
        return files;
    }
    // The program draws what its uniform says: the centre pixel after a full-window triangle.
    static std::array<int, 3> Draws(GlProgram& p) {
        glViewport(0, 0, 64, 64);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        p.Use();
        glUniform4f(p.Uniform("uColor"), 0.0f, 1.0f, 0.5f, 1.0f);
        // The vertex array stays without attributes, because the shader works the corners out
        // itself.
        GLuint vao = 0;
        glGenVertexArrays(1, &vao);
        glBindVertexArray(vao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glBindVertexArray(0);
        glDeleteVertexArrays(1, &vao);
        unsigned char px[4] = {};
        glReadPixels(32, 32, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
        return {px[0], px[1], px[2]};
    }

    std::unique_ptr<Window> window_;
    fs::path folder_;
};

TEST_F(ProgramCache, ALinkedProgramIsKeptAndComesBackWorkingInTheNextRun) {
    GlProgram first("test", kVertex, kFragment);
    ASSERT_EQ(Kept().size(), 1u);
    const std::array<int, 3> drawn = Draws(first);
    EXPECT_NEAR(drawn[1], 255, 1);

    GLuint kept = LoadKeptProgram(kVertex, kFragment);
    ASSERT_NE(kept, 0u) << "the kept program was not taken back";
    // LoadKeptProgram hands over a GL program that the caller must delete; 0 means nothing usable
    // was found.
    glDeleteProgram(kept);
    GlProgram again("test", kVertex, kFragment);
    EXPECT_EQ(Draws(again), drawn);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(ProgramCache, OtherSourcesAreNotServedAProgramKeptForDifferentOnes) {
    GlProgram first("test", kVertex, kFragment);
    // Only a shader comment is added, so both programs would draw the same. The lookup must go by
    // the source text and still miss.
    std::string other = std::string(kFragment) + "// another program\n";
    EXPECT_EQ(LoadKeptProgram(kVertex, other.c_str()), 0u);
    GlProgram second("other", kVertex, other.c_str());
    EXPECT_EQ(Kept().size(), 2u);
}

TEST_F(ProgramCache, ADamagedFileIsCompiledAgainAndKeptAfresh) {
    struct Case {
        const char* what;
        void (*damage)(const fs::path&);
    };
    const Case cases[] = {
        {"cut short", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }},
        {"empty", [](const fs::path& f) { fs::resize_file(f, 0); }},
        {"header only", [](const fs::path& f) { fs::resize_file(f, 24); }},
        {"driver's part overwritten", [](const fs::path& f) {
             // Opening for both reading and writing keeps the existing contents. Only 64 bytes
             // from offset 40 change, so a file that reaches past them keeps its length and the
             // damage cannot be told from its size.
             std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
             io.seekp(40);
             std::string junk(64, '\x5a');
             io.write(junk.data(), static_cast<std::streamsize>(junk.size()));
         }},
        {"not ours", [](const fs::path& f) { std::ofstream(f, std::ios::binary | std::ios::trunc) << "settings, not a program"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty folder. The program made next goes out of scope at once,
        // leaving just its file to damage.
        fs::remove_all(folder_);
        { GlProgram keep("test", kVertex, kFragment); }
        ASSERT_EQ(Kept().size(), 1u);
        const fs::path file = Kept()[0];
        c.damage(file);

        EXPECT_EQ(LoadKeptProgram(kVertex, kFragment), 0u);
        // A binary that the driver refused must not leave an error behind for later GL calls to be
        // blamed for.
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        // Compiling here must also write the file again, which the second load below relies on.
        GlProgram compiled("test", kVertex, kFragment);
        EXPECT_NEAR(Draws(compiled)[1], 255, 1);
        GLuint kept = LoadKeptProgram(kVertex, kFragment);
        EXPECT_NE(kept, 0u) << "the program was not kept again";
        glDeleteProgram(kept);
        // Still one file: the new one took the damaged one's place, and no temporary file remains
        // beside it.
        ASSERT_EQ(Kept().size(), 1u) << "a part file was left behind";
    }
}

TEST_F(ProgramCache, WithoutAFolderNothingIsKept) {
    // SetUp has already named a folder, so this turns the cache off again before any program is
    // built.
    SetProgramCacheFolder("");
    GlProgram p("test", kVertex, kFragment);
    EXPECT_EQ(LoadKeptProgram(kVertex, kFragment), 0u);
    EXPECT_TRUE(Kept().empty());
}

TEST_F(ProgramCache, AFolderThatCannotBeMadeOnlyMeansCompiling) {
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // next line uses its path as a folder.
    std::ofstream(folder_.string() + ".file") << "a file where the folder's parent should be";
    SetProgramCacheFolder(folder_.string() + ".file/programs");
    GlProgram p("test", kVertex, kFragment);
    EXPECT_NEAR(Draws(p)[1], 255, 1);
    // The file lies beside folder_, not in it, so TearDown would leave it behind.
    fs::remove(folder_.string() + ".file");
}

}  // namespace
}  // namespace lt::test
