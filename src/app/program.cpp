// Program: the start-up sequence.
#include "app/program.h"

#include "app/contents_screen.h"
#include "app/screen_registry.h"
#include "drill/data_module.h"
#include "toolkit/message_boxes.h"
#include "services/sound_module.h"

Program::Program(const QString& recordsFolder)
    : data_(std::make_unique<TDataModule1>(recordsFolder))
    , contents_(std::make_unique<TForm1>())
{
    // The topic screens are made by the contents screen when their buttons
    // are first pressed, so start-up builds the contents screen alone.
}

Program::~Program()
{
    sound_.reset();
    contents_.reset();
    data_.reset();
}

TopicScreen* Program::screen(const QString& className) const
{
    const TopicButton* topic = FindTopicButton(className.toLatin1().constData());
    return topic ? contents_->topicScreen(topic->number) : nullptr;
}

bool Program::start()
{
    // A second copy on the same records folder would empty the tables under
    // the first one and mix the two children's rows. The check is a lock
    // file: no database is opened at start-up.
    if (data_->claimFolder() == TDataModule1::FolderClaim::InUse) {
        ShowInformation(nullptr, QStringLiteral("カゼルミは もう ひらいているよ。"));
        return false;
    }
    show();
    return true;
}

void Program::loadSoundAfterFirstPaint()
{
    if (sound_)
        return;
    sound_ = std::make_unique<SoundModule>();
    QObject::connect(contents_.get(), &TForm1::firstPainted, contents_.get(), [this] { sound_->load(); });
}

void Program::show()
{
    contents_->show();
}
