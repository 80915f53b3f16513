#pragma once

#include "platform/com/error.h"
#include "studio/new_project.h"
#include "studio/sample_project.h"
#include "tests/support/other_program.h"
#include "tests/support/sandbox.h"

#include <gmock/gmock.h>

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QVariant& value, std::ostream* out)
{
    *out << (value.isValid() ? value.typeName() : "Null") << ' ' << value.toString().toStdString();
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.left(2000).toStdString());
}

MATCHER_P(Has, part, "contains " + testing::PrintToString(part))
{
    return arg.contains(part);
}

/// The number of the error that a statement throws, or 0.
#define ERROR_OF(statement) com::Attempt([&] { statement; }).number

/// Gives each test its own registry, and its own copy of the sample project:
///
///   USRC1 Operators       aberger, jmueller, eyilmaz, pnowak, lrossi, tschulz (IDs 1 to 6)
///   USRC2 Shift Leaders   mkeller, dokafor
///   USRC3 Maintenance     rweiss, service
///   USRC4 Administrators  slindner
///   USRR1 View Only, USRR2 Production, USRR3 Service
class ProjectTest : public testing::Test {
protected:
    Sandbox sandbox;
    const QString path = MakeSample(sandbox.Path("Plant.pxs"));
    const QString settingsPath = sandbox.Path("PXEditors.ini");
    OtherProgram sql{path};

private:
    static QString MakeSample(const QString& path)
    {
        studio::CreateProjectFile(path, studio::FillSampleProject);
        return path;
    }
};
