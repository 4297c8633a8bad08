// SPDX-License-Identifier: GPL-3.0-or-later
#include "playlist/QVPlaylistController.h"

#include "context/Notifications.h"
#include "platform/base/Localization.h"
#include "playlist/Arrangement.h"
#include "playlist/OpeningReport.h"
#include "settings/SettingsKeys.h"
#include "tests/playlist/PlaylistRig.h"
#include "tests/support/CapturedLog.h"

#include <QDir>

#include <gtest/gtest.h>

using platform::localizedFormat;

TEST(QVPlaylistController, added_movies_are_announced_and_start_to_play) {
    PlaylistRig rig;
    Posts<QVPlaylistChangedNotification> changes(rig.settings.notifications);
    Posts<QVPlaylistMovieChangedNotification> movies(rig.settings.notifications);
    EXPECT_TRUE(rig.add({"a #1 100%.avi", "b.avi"}));
    EXPECT_EQ(changes.count, 1);
    EXPECT_EQ(rig.view.movie(), rig.playlist.movieAtIndex(0));
    EXPECT_TRUE(rig.view.isPlaying());
    EXPECT_EQ(rig.playlist.currentInfoAsString(), "a #1 100%.avi (1/2)");

    rig.playlist.playNext();
    rig.playlist.setLooping(looping::all);
    rig.add({"c.avi"}, Adding::append);
    EXPECT_EQ(rig.playlist.index(), 1U);
    EXPECT_EQ(rig.playlist.looping(), looping::all);
    EXPECT_EQ(rig.order(), "a #1 100% b c");
    EXPECT_EQ(movies.count, 2);
    rig.playlist.play(0);
    rig.playlist.playPrevious();
    EXPECT_EQ(rig.playlist.index(), 2U) << "the whole list is looped";
    rig.add({"d.avi"}, Adding::replace, Starting::no);
    EXPECT_EQ(rig.order(), "d");
    EXPECT_EQ(rig.playlist.looping(), looping::off) << "a new list begins with the default mode";
    EXPECT_FALSE(rig.view.isPlaying());
    rig.player().advance(5);
    rig.playlist.playPrevious();
    EXPECT_EQ(rig.view.time(), 0) << "the first entry begins anew";
    EXPECT_TRUE(rig.view.isPlaying());
}

TEST(QVPlaylistController, files_that_fail_are_reported_together_while_the_rest_plays) {
    PlaylistRig rig;
    rig.toolkit.scripts[url("broken.avi")] = {platform::movieError::couldNotOpen};
    rig.toolkit.scripts[url("gone.avi")] = {platform::movieError::fileNotFound};
    for (const char* name : {"doubtful.avi", "odd.avi"})
        rig.toolkit.scripts[url(name)] = {platform::movieError::cannotPlay, true};
    rig.toolkit.scripts[url("strange.avi")] = {-2010, true};
    const QStringList names{"broken.avi", "doubtful.avi", "strange.avi", "gone.avi", "odd.avi", "good.avi"};
    QStringList meanwhile;
    rig.desktop.whileAlertIsUp = [&] {
        rig.settings.runLoop.advance(0.5);
        meanwhile << rig.order() + (rig.view.isPlaying() ? " plays" : "");
    };
    rig.desktop.alertAnswers = {1, 1};
    const CapturedLog log;
    EXPECT_TRUE(rig.add(names));
    EXPECT_EQ(log.count("QT Sticky Error Code"), 5) << "one for each but the good one";
    EXPECT_EQ(meanwhile, QStringList(2, "strange good plays"));
    ASSERT_EQ(rig.desktop.alerts.size(), 2U);
    EXPECT_EQ(rig.desktop.alerts[0].title, localizedFormat("UnableToOpenFilesMessage", {"2"}));
    EXPECT_TRUE(rig.desktop.alerts[0].message.contains("broken.avi"));
    EXPECT_TRUE(rig.desktop.alerts[0].message.contains("gone.avi"));
    EXPECT_TRUE(rig.desktop.alerts[0].otherButton.isEmpty());
    EXPECT_TRUE(rig.desktop.alerts[1].message.contains("doubtful.avi\nodd.avi"));
    EXPECT_FALSE(rig.desktop.alerts[1].otherButton.isEmpty());
    EXPECT_EQ(rig.order(), "strange doubtful odd good") << "not before the one that plays";

    // A single one has an alert of its own.
    rig.desktop.alerts.clear();
    rig.desktop.alertAnswers = {1, -1};
    EXPECT_FALSE(rig.add({"broken.avi"}, Adding::append));
    EXPECT_FALSE(rig.add({"odd.avi"}, Adding::append));
    ASSERT_EQ(rig.desktop.alerts.size(), 2U);
    EXPECT_EQ(rig.desktop.alerts[0].title, localizedFormat("QTUnableToOpenFileError", {"broken.avi"}));
    EXPECT_EQ(rig.desktop.alerts[0].message, localizedFormat("QTUnableToOpenFileDetails", {"-2000"}) + "\n\n/movies");
    EXPECT_EQ(rig.desktop.alerts[1].title, localizedFormat("QTUnableToPlayFileError", {"odd.avi"}));
    EXPECT_EQ(rig.desktop.alerts[1].message, localizedFormat("QTUnableToPlayFileDetails", {"-2008"}));
    EXPECT_EQ(rig.order(), "strange doubtful odd good");
}

TEST(QVPlaylistController, what_is_restored_silently_shows_no_alert_and_no_panel) {
    PlaylistRig rig;
    rig.playlist.setReportsError(false);
    rig.toolkit.scripts[url("broken.avi")] = {platform::movieError::couldNotOpen};
    rig.toolkit.scripts[url("doubtful.avi")] = {platform::movieError::cannotPlay, true};
    EXPECT_FALSE(rig.add({"broken.avi"}, Adding::replace, Starting::no));
    EXPECT_TRUE(rig.add({"broken.avi", "doubtful.avi", "good.avi"}, Adding::replace, Starting::no));
    EXPECT_EQ(rig.order(), "doubtful good");
    EXPECT_FALSE(rig.add({"broken.avi"}));
    EXPECT_EQ(rig.playlist.count(), 2U) << "a list that is there stays";
    EXPECT_TRUE(rig.desktop.alerts.empty());
    EXPECT_EQ(rig.openPanel.opens, 0);
}

TEST(QVPlaylistController, an_empty_list_leads_to_the_open_panel) {
    PlaylistRig rig;
    rig.playlist.addURLs({}, Adding::replace, Starting::yes);
    EXPECT_EQ(rig.openPanel.opens, 0) << "not before the call has returned";
    rig.settings.runLoop.runPending();
    EXPECT_EQ(rig.openPanel.opens, 1);
    EXPECT_TRUE(rig.desktop.alerts.empty());
    EXPECT_FALSE(rig.playlist.isFinished()) << "nothing was played to its end";
    // Folders without movies are named by the panel itself.
    rig.playlist.addURLs({}, Adding::replace, Starting::yes, nullptr,
                         {{url("empty"), OpeningReport::noMoviesInFolder}});
    rig.settings.runLoop.runPending();
    ASSERT_EQ(rig.desktop.alerts.size(), 1U);
    EXPECT_TRUE(rig.desktop.alerts[0].message.contains("/movies/empty"));
    EXPECT_EQ(rig.openPanel.opens, 2);
}

TEST(QVPlaylistController, entries_are_moved_and_removed_by_hand_around_the_current_one) {
    const struct {
        std::vector<std::uint32_t> moved;
        std::uint32_t before;
        const char* after;
        std::uint32_t current;
    } moves[] = {
        {{0}, 5, "b c d e a", 1}, {{4}, 0, "e a b c d", 3}, {{1, 3}, 5, "a c e b d", 1}, {{0, 4}, 2, "b a e c d", 3},
        {{2}, 0, "c a b d e", 0}, {{1}, 1, "a b c d e", 2}, {{9}, 0, "a b c d e", 2},    {{0}, 99, "b c d e a", 1},
    };
    for (const auto& c : moves) {
        PlaylistRig rig;
        rig.add({"a.avi", "b.avi", "c.avi", "d.avi", "e.avi"});
        rig.playlist.play(2);
        Posts<QVPlaylistChangedNotification> changes(rig.settings.notifications);
        Posts<QVPlaylistMovieChangedNotification> movies(rig.settings.notifications);
        rig.playlist.moveEntries(c.moved, c.before);
        EXPECT_EQ(rig.order().toStdString(), c.after);
        EXPECT_EQ(rig.playlist.index(), c.current);
        EXPECT_EQ(changes.count, rig.order() == "a b c d e" ? 0 : 1);
        EXPECT_EQ(movies.count, 0) << "the movie plays on";
    }
    PlaylistRig rig;
    rig.add({"a.avi", "b.avi", "c.avi", "d.avi", "e.avi"});
    rig.playlist.play(2);
    EXPECT_TRUE(rig.playlist.removeEntries({0, 2, 4, 77}));
    EXPECT_EQ(rig.order(), "b c d") << "the current one stays";
    EXPECT_EQ(rig.playlist.index(), 1U);
    EXPECT_FALSE(rig.playlist.removeEntries({1}));
    rig.playlist.playNext();
    EXPECT_EQ(rig.playlist.currentInfoAsString(), "d.avi (3/3)");
    // The order by hand holds until the list is arranged.
    rig.playlist.moveEntries({0}, 3);
    EXPECT_EQ(rig.order(), "c d b");
    rig.settings.defaults().setInteger(Arrangement::sorted, kQVPlaylistDefaultArrangement);
    rig.changePreference(kQVPlaylistDefaultArrangement);
    EXPECT_EQ(rig.order(), "b c d");
}

TEST(QVPlaylistController, a_movie_that_fails_to_play_is_reported) {
    PlaylistRig rig;
    rig.add({"a.avi", "b.avi"});
    rig.post(QVMovieFailedNotification{rig.playlist.movie()});
    EXPECT_TRUE(rig.desktop.alerts.empty()) << "not from inside the player";
    rig.settings.runLoop.runPending();
    ASSERT_EQ(rig.desktop.alerts.size(), 1U);
    EXPECT_EQ(rig.desktop.alerts[0].title, localizedFormat("QTUnableToOpenFileError", {"a.avi"}));
}

TEST(OpeningReport, each_cause_has_a_sentence_of_its_own) {
    QSet<QString> sentences;
    // The alerts show the numbers, and so do the logs that people send.
    const std::vector<std::int16_t> errors{-43,   -39,   -1307, -5000, -2000, -2010, -5016, -2003, -6001, -6002,
                                           -6003, -6004, -6005, -6006, -6401, -6403, -6404, -6400, -6500, -6100};
    for (const std::int16_t error : errors)
        sentences.insert(OpeningReport::reason(error));
    EXPECT_EQ(static_cast<std::size_t>(sentences.size()), errors.size());
    EXPECT_EQ(OpeningReport::place(QUrl("http://me:secret@host/dir/film.mp4?x=1")), "http://host/dir/film.mp4?x=1");

    QList<OpeningFailure> many;
    for (int i = 0; i < 100; ++i)
        many.append({url(QString::number(i)), platform::movieError::fileNotFound});
    const QString message = OpeningReport::failed(many).message;
    EXPECT_EQ(message.count(u'\n'), 9) << "it fits a screen";
    EXPECT_TRUE(message.endsWith(localizedFormat("AndMoreMessage", {"91"})));
    for (const qsizetype count : {2, 3}) {
        const OpeningFailure folders{url("films"), OpeningReport::unreadableFolders, count, {"a", "b"}};
        EXPECT_EQ(OpeningReport::failed({folders}).message.contains("a, b, …"), count == 3) << "not all are named";
    }
}

// Addresses that hang

namespace {

/// A list with an address that does not answer before the test says so.
struct HangingRig : PlaylistRig {
    using PlaylistRig::PlaylistRig;
    const QUrl address{"http://example.org/slow.avi"};
    QList<QUrl> urls(const QStringList& names) const {
        QList<QUrl> list;
        for (const QString& name : names)
            list.append(name == "slow.avi" ? address : url(name));
        return list;
    }
    void begin(const QStringList& names, Adding adding = Adding::replace, Starting starting = Starting::yes) {
        toolkit.hanging = {address};
        playlist.addURLs(urls(names), adding, starting);
        settings.runLoop.advance(0.5);
    }
    void answer() {
        toolkit.answer(address);
        settings.runLoop.advance(0.5);
    }
};

} // namespace

TEST(QVPlaylistController, an_address_that_hangs_holds_up_nothing_and_takes_its_place_when_it_answers) {
    const struct {
        QStringList names;
        Starting starting;
        const char *before, *after;
    } cases[] = {
        {{"a.avi", "slow.avi", "b.avi"}, Starting::yes, "a b", "a slow b"},
        {{"slow.avi", "a.avi", "b.avi"}, Starting::yes, "a b", "a slow b"}, // a plays
        {{"slow.avi", "a.avi", "b.avi"}, Starting::no, "a b", "slow a b"},
        {{"a.avi", "b.avi", "slow.avi"}, Starting::yes, "a b", "a b slow"},
    };
    for (const auto& c : cases) {
        HangingRig rig;
        rig.begin(c.names, Adding::replace, c.starting);
        EXPECT_EQ(rig.order(), c.before);
        EXPECT_EQ(rig.view.isPlaying(), c.starting == Starting::yes);
        const auto current = rig.playlist.movie();
        EXPECT_EQ(rig.confirmations.last, platform::localizedFormat("Loading: %@", {"slow.avi"}));
        rig.answer();
        EXPECT_EQ(rig.order(), c.after);
        EXPECT_EQ(rig.playlist.movie(), current);
        EXPECT_EQ(rig.view.movie(), current);
        rig.confirmations.last.clear();
        rig.settings.runLoop.advance(30);
        EXPECT_TRUE(rig.confirmations.last.isEmpty()) << "nothing is awaited any more";
    }
}

TEST(QVPlaylistController, a_file_whose_drive_hangs_is_waited_for_while_a_disk_may_wake_up) {
    HangingRig rig;
    rig.toolkit.hanging = {url("slow2.avi")};
    rig.playlist.addURLs(rig.urls({"slow2.avi", "a.avi"}), Adding::replace, Starting::yes);
    rig.settings.runLoop.advance(0.9);
    EXPECT_EQ(rig.playlist.count(), 0U);
    rig.settings.runLoop.advance(0.2);
    EXPECT_EQ(rig.order(), "a");
    EXPECT_TRUE(rig.view.isPlaying());
    rig.toolkit.answer(url("slow2.avi"));
    rig.settings.runLoop.advance(0.5);
    EXPECT_EQ(rig.order(), "a slow2") << "what plays stays the first";
    EXPECT_EQ(rig.playlist.index(), 0U);
}

TEST(QVPlaylistController, what_is_opened_later_does_not_wait_for_an_address_that_hangs) {
    HangingRig rig;
    QStringList names{"slow.avi"};
    for (int i = 0; i < 250; ++i)
        names.append(QStringLiteral("%1.avi").arg(i));
    rig.begin(names);
    EXPECT_EQ(rig.playlist.count(), 250U);
    EXPECT_EQ(rig.playlist.index(), 0U);
}

TEST(QVPlaylistController, an_address_that_answers_soon_is_played_first) {
    HangingRig rig;
    rig.toolkit.hanging = {rig.address};
    rig.playlist.addURLs(rig.urls({"slow.avi", "a.avi"}), Adding::replace, Starting::yes);
    rig.settings.runLoop.advance(0.2);
    EXPECT_EQ(rig.playlist.count(), 0U);
    rig.answer();
    EXPECT_EQ(rig.order(), "slow a");
    EXPECT_EQ(rig.playlist.index(), 0U);
    EXPECT_TRUE(rig.confirmations.last.isEmpty()) << "not worth a word";
}

TEST(QVPlaylistController, what_is_opened_after_an_address_that_hangs_comes_at_once) {
    const struct {
        Adding adding;
        const char* after;
        int stillOpening;
    } cases[] = {{Adding::replace, "b", 0}, {Adding::append, "b slow", 1}};
    for (const auto& c : cases) {
        HangingRig rig;
        rig.begin({"slow.avi"});
        rig.playlist.addURLs(rig.urls({"b.avi"}), c.adding, Starting::yes);
        rig.settings.runLoop.runPending();
        EXPECT_EQ(rig.order(), "b");
        EXPECT_TRUE(rig.view.isPlaying());
        EXPECT_EQ(rig.toolkit.waiting(), c.stillOpening) << "a list that is replaced gives up what was to stand in it";
        rig.answer();
        EXPECT_EQ(rig.order(), c.after);
    }
}

TEST(QVPlaylistController, a_list_that_arrives_in_parts_is_arranged_as_a_whole) {
    HangingRig rig({{kQVPlaylistDefaultArrangement, Arrangement::sorted}});
    rig.begin({"z.avi", "slow.avi", "c.avi", "a.avi"});
    EXPECT_EQ(rig.order(), "a c z");
    EXPECT_EQ(rig.playlist.index(), 0U);
    rig.answer();
    EXPECT_EQ(rig.order(), "a c z slow") << "by their paths";
    rig.begin({"b.avi", "slow.avi"}, Adding::append);
    rig.answer();
    EXPECT_EQ(rig.order(), "a b c z slow slow");
    EXPECT_EQ(rig.playlist.index(), 0U);

    // Shuffled: the first one may be any, and what follows it is never thrown in again.
    rig.settings.defaults().setInteger(Arrangement::shuffled, kQVPlaylistDefaultArrangement);
    QStringList many;
    for (int i = 0; i < 90; ++i) // all are opened at once
        many.append(QStringLiteral("%1.avi").arg(i));
    rig.begin(many + QStringList{"slow.avi"});
    const std::string order = rig.order().toStdString();
    EXPECT_FALSE(order.starts_with("0 1 2 3"));
    rig.answer();
    EXPECT_EQ(rig.playlist.count(), 91U);
    EXPECT_EQ(rig.order().remove(" slow").toStdString(), order);
    EXPECT_EQ(rig.playlist.index(), 0U);
}

TEST(QVPlaylistController, many_files_come_in_parts_in_their_order) {
    PlaylistRig rig;
    QList<QUrl> urls;
    for (int i = 0; i < 500; ++i)
        urls.append(url(QStringLiteral("%1.avi").arg(i)));
    const QUrl late = urls[50];
    rig.toolkit.hanging = {late};
    Posts<QVPlaylistChangedNotification> changes(rig.settings.notifications);
    bool ended = false;
    rig.playlist.addURLs(urls, Adding::replace, Starting::yes, [&](bool) { ended = true; });
    rig.settings.runLoop.advance(1);
    EXPECT_EQ(rig.playlist.count(), 499U);
    EXPECT_FALSE(ended);
    rig.toolkit.answer(late);
    rig.settings.runLoop.advance(1);
    EXPECT_TRUE(ended);
    EXPECT_LT(changes.count, 5);
    QStringList names;
    for (int i = 0; i < 500; ++i)
        names.append(QString::number(i));
    EXPECT_EQ(rig.order(), names.join(u' '));

    // What opens slowly comes a tenth of a second after it opened, the first one at once.
    for (const QUrl& one : urls)
        rig.toolkit.hanging.insert(one);
    rig.playlist.addURLs(urls.first(6), Adding::replace, Starting::yes);
    rig.settings.runLoop.runPending();
    EXPECT_EQ(rig.toolkit.waiting(), 4) << "as many as a disk reads at a time";
    rig.toolkit.answer(urls[0]);
    rig.settings.runLoop.advance(0.02);
    EXPECT_EQ(rig.playlist.count(), 1U);
    rig.toolkit.answer(urls[1]);
    rig.settings.runLoop.advance(0.08);
    EXPECT_EQ(rig.playlist.count(), 1U);
    rig.settings.runLoop.advance(0.06);
    EXPECT_EQ(rig.playlist.count(), 2U);
}

TEST(QVPlaylistController, the_current_movie_stays_current_when_the_list_is_arranged) {
    PlaylistRig rig;
    rig.settings.defaults().setInteger(Arrangement::sorted, kQVPlaylistDefaultArrangement);
    rig.add({"Ep10.avi", "ep9.avi", "Ep1.avi"});
    EXPECT_EQ(rig.order(), "Ep1 ep9 Ep10");
    EXPECT_EQ(rig.playlist.index(), 0U) << "a new list starts at its first entry";
    rig.playlist.play(2);
    const auto current = rig.playlist.movie();
    rig.settings.defaults().setBool(false, kQVSortNumerically);
    rig.changePreference(kQVSortNumerically);
    EXPECT_EQ(rig.order(), "Ep1 Ep10 ep9");
    EXPECT_EQ(rig.playlist.index(), 1U);

    rig.settings.defaults().setInteger(Arrangement::shuffled, kQVPlaylistDefaultArrangement);
    QStringList many;
    for (int i = 0; i < 50; ++i)
        many.append(QStringLiteral("%1.avi").arg(i));
    rig.add(many, Adding::append);
    EXPECT_EQ(rig.playlist.count(), 53U);
    EXPECT_FALSE(rig.order().startsWith("Ep1 Ep10 ep9 0 1 2"));
    EXPECT_EQ(rig.playlist.movie(), current);
    EXPECT_EQ(rig.view.movie(), current);
}

TEST(QVPlaylistController, the_end_of_a_movie_is_acted_on_a_pass_later) {
    const struct {
        std::int32_t mode;
        bool next, quit;
        std::uint32_t start;
        std::uint32_t then; // the position afterwards
        bool plays;
        bool quits;
    } cases[] = {
        {looping::one, true, true, 1, 1, true, false},   {looping::off, true, false, 0, 1, true, false},
        {looping::off, true, false, 1, 1, false, false}, {looping::off, false, true, 0, 0, false, false},
        {looping::off, false, true, 1, 1, false, true},  {looping::all, true, true, 1, 0, true, false},
        {looping::all, false, false, 1, 0, true, false}, {looping::all, false, false, 0, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << c.next << c.quit << " at " << c.start);
        PlaylistRig rig({{kQVPlaylistDefaultLooping, c.mode}, {kQVPlaylistAutoQuit, c.quit}});
        rig.settings.defaults().setBool(c.next, kQVPlaylistAutoNext);
        rig.changePreference(kQVPlaylistAutoNext);
        rig.add({"a.avi", "b.avi"});
        rig.playlist.play(c.start);
        rig.player().reachEnd();
        EXPECT_FALSE(rig.view.isPlaying());
        rig.settings.runLoop.runPending();
        EXPECT_EQ(rig.playlist.index(), c.then);
        EXPECT_EQ(rig.view.isPlaying(), c.plays);
        EXPECT_EQ(rig.view.time(), c.plays ? 0 : 36000);
        EXPECT_EQ(rig.playlist.isFinished(), c.quits);
        EXPECT_EQ(rig.commands.actions, std::vector<std::int32_t>(c.quits ? 1 : 0, action::quit));
    }
}

TEST(QVPlaylistController, looping_modes_go_round_and_are_announced_once) {
    PlaylistRig rig;
    Posts<QVPlaylistLoopingChangedNotification> posts(rig.settings.notifications);
    QStringList texts;
    for (int i = 0; i < 3; ++i) {
        rig.playlist.toggleLooping(1);
        texts.append(rig.playlist.loopingInfoAsString());
    }
    EXPECT_EQ(texts, (QStringList{"Loop: One", "Loop: All", "Loop: Off"}));
    rig.playlist.toggleLooping(-1);
    EXPECT_EQ(rig.playlist.looping(), looping::all);
    EXPECT_EQ(posts.count, 4);
    rig.settings.defaults().setInteger(looping::one, kQVPlaylistDefaultLooping);
    rig.changePreference(kQVPlaylistDefaultLooping);
    EXPECT_EQ(rig.playlist.looping(), looping::one);
}

TEST(QVPlaylistController, the_folder_of_the_last_movie_is_where_the_next_open_panel_starts) {
    PlaylistRig rig;
    const auto folderAfter = [&](const QList<QUrl>& list) {
        rig.playlist.addURLs(list, Adding::append, Starting::no);
        rig.settings.runLoop.advance(0.02);
        return rig.settings.defaults().stringForKey(kNSNavLastRootDirectory);
    };
    EXPECT_EQ(folderAfter({url("a.avi"), QUrl::fromLocalFile(QDir::homePath() + "/Films/b.avi")}), "~/Films");
    EXPECT_EQ(folderAfter({QUrl::fromLocalFile(QDir::homePath() + "/b.avi")}), "~");
    EXPECT_EQ(folderAfter({QUrl::fromLocalFile(QDir::homePath() + "x/b.avi")}), QDir::homePath() + u'x');
    EXPECT_EQ(folderAfter({QUrl::fromLocalFile("/b.avi")}), "/");
}

TEST(QVPlaylistController, each_switch_of_the_settings_is_heeded_both_ways_and_at_once) {
    // Playing what was added, the next movie, and quitting after the last one.
    const struct {
        QString setting;
        bool on;
        bool plays, goesOn, quits;
    } cases[] = {
        {kQVPlaylistAutoPlay, true, true, true, false},  {kQVPlaylistAutoPlay, false, false, true, false},
        {kQVPlaylistAutoNext, true, true, true, false},  {kQVPlaylistAutoNext, false, true, false, false},
        {kQVPlaylistAutoQuit, false, true, true, false}, {kQVPlaylistAutoQuit, true, true, true, true},
    };
    for (const bool meanwhile : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.setting.toStdString() + (c.on ? " on" : " off") + (meanwhile ? " meanwhile" : ""));
            PlaylistRig rig({{kQVPlaylistAutoPlay, true},
                             {kQVPlaylistAutoNext, true},
                             {kQVPlaylistAutoQuit, false},
                             {c.setting, meanwhile ? !c.on : c.on}});
            if (meanwhile) {
                rig.settings.defaults().setBool(c.on, c.setting);
                rig.changePreference(c.setting);
            }
            rig.add({"a.avi", "b.avi"});
            EXPECT_EQ(rig.view.isPlaying(), c.plays);
            rig.view.start();
            rig.player().reachEnd();
            rig.settings.runLoop.runPending();
            EXPECT_EQ(rig.playlist.index(), c.goesOn ? 1U : 0U);
            rig.playlist.play(1);
            rig.player().reachEnd();
            rig.settings.runLoop.runPending();
            EXPECT_EQ(rig.commands.actions, std::vector<std::int32_t>(c.quits ? 1 : 0, action::quit));
        }
    }
}

TEST(QVPlaylistController, a_movie_loops_for_as_long_as_it_is_left_to) {
    PlaylistRig rig({{kQVPlaylistDefaultLooping, looping::one}});
    rig.add({"a.avi", "b.avi"});
    const auto endMovie = [&] {
        rig.player().reachEnd();
        rig.settings.runLoop.runPending();
    };
    for (int i = 0; i < 3; ++i)
        endMovie();
    EXPECT_EQ(rig.playlist.index(), 0U);
    EXPECT_TRUE(rig.view.isPlaying());
    EXPECT_EQ(rig.player().loads, 1) << "the movie is not opened again";
    rig.playlist.setLooping(looping::off);
    endMovie();
    EXPECT_EQ(rig.playlist.index(), 1U);
}
