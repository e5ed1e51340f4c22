// The social profile, the switch to a social account, the friends list and the score.
#include <cmath>

#include "UserModelFixture.hpp"
#include "kx7/zorvek/facebookFriendsMenuViews/Models/FacebookProfileInformation.hpp"
#include "kx7/zorvek/lobbyCore/service/SocialNetworkSettings.hpp"

namespace usermodeltest {
namespace {

using kx7::zorvek::facebookFriendsMenuViews::Models::FacebookProfileInformation;
using kx7::zorvek::facebookFriendsMenuViews::Models::FriendPictureLoader;
using kx7::zorvek::facebookService::mobile::vo::UserDataVO;
using kx7::zorvek::lobbyCore::service::SocialNetworkSettings;
using Strings = std::vector<std::string>;

// Holds every load until the test finishes it.
class HeldPictureLoader : public FriendPictureLoader {
  public:
    // Keeps the callback instead of calling it, so a test chooses when a picture completes and in
    // which order. The two vectors grow together: urls[i] is the address whose callback sits in
    // pending[i].
    void load(const std::string& url, Done done) override {
        urls.push_back(url);
        pending.push_back(std::move(done));
    }
    // Completes load i with a null picture. The callback stays in pending, so the indexes of later
    // loads do not shift, and at() throws when no such load was started. A null picture still ends
    // the load: the friends test expects an entry finished this way to report its photo as loaded.
    void finish(std::size_t i) { pending.at(i)(nullptr); }
    Strings urls;
    std::vector<Done> pending;
};

class UserModelSocialTest : public UserModelFixture {
  protected:
    void SetUp() override {
        UserModelFixture::SetUp();
        // The root is static and outlives the fixture, which is why TearDown resets it; without
        // that, the address would carry over into whatever test runs next.
        SocialNetworkSettings::setPublicPictureRoot("https://pics.test/");
        model().setPictureLoader(pictures);
    }
    void TearDown() override {
        SocialNetworkSettings::reset();
        UserModelFixture::TearDown();
    }
    static std::shared_ptr<UserDataVO> profile(const nlohmann::json& data,
                                               const std::string& token = "fb-token") {
        return std::make_shared<UserDataVO>(data, "user", token);
    }
    static std::shared_ptr<UserDataVO> friends(const std::vector<std::string>& ids) {
        // Created as an array explicitly, because a default json value is null: an empty id list
        // must yield "data": [] and not "data": null. The id "f3" becomes the name "Nf3", the
        // username "uf3" and the score 7.
        nlohmann::json records = nlohmann::json::array();
        for (const auto& id : ids) {
            records.push_back(
                {{"id", id}, {"name", "N" + id}, {"username", "u" + id}, {"scores", 7}});
        }
        return std::make_shared<UserDataVO>(nlohmann::json{{"data", records}}, "friends");
    }
    std::shared_ptr<HeldPictureLoader> pictures = std::make_shared<HeldPictureLoader>();
};

TEST_F(UserModelSocialTest, NewSocialIdOfAGuestSwitchesTheAccountAndLogsInOnce) {
    store({{"RegistrationType", "deviceID"}});
    model().loadUserData();
    model().setUserData(
        profile({{"id", "a b/1"}, {"name", "Ann"}, {"email", "a@b.c"}, {"accessToken", "AT1"}}));
    // The profile brings a new id and a new access token together, yet the log must hold one login
    // only. The reset comes before the login, and the update signal last.
    EXPECT_EQ(log,
              (Strings{"resetVariablesAfterLogin", "InitiateLogin:facebook", "userDataUpdated"}));
    // The id goes into the path as one percent-encoded segment: the space becomes %20 and the
    // slash %2F, since a bare slash would split the id in two.
    EXPECT_EQ(model().profilePictureURL(), "https://pics.test/a%20b%2F1/picture?type=large");
    // Two tokens are kept apart: this one comes from the profile's "accessToken" field, the other
    // from the token given beside the data.
    EXPECT_EQ(model().accessToken(), "AT1");
    EXPECT_EQ(model().facebookAccessToken(), "fb-token");
    EXPECT_EQ(onDisk("FacebookId"), "a b/1");
    EXPECT_EQ(onDisk("previous_login_State"), "deviceID");
    EXPECT_EQ(onDisk("RegistrationType"), "facebook");
}

TEST_F(UserModelSocialTest, NewTokenOfALinkedSocialUserLogsInOnceFromTheToken) {
    store({{"RegistrationType", "facebook"}, {"FacebookId", "1"}});
    model().loadUserData();
    // The id equals the stored one, so no variables are reset; the new "AT2" alone causes the
    // login.
    model().setUserData(profile({{"id", "1"}, {"name", "Ann"}, {"accessToken", "AT2"}}));
    EXPECT_EQ(log, (Strings{"InitiateLogin:facebook", "userDataUpdated"}));
}

TEST_F(UserModelSocialTest, ProfileWithoutPictureCountsAsChangedOnceAnAddressIsHeld) {
    store({{"RegistrationType", "facebook"}, {"FacebookId", "1"}});
    model().loadUserData();
    const nlohmann::json data = {{"id", "1"}, {"name", "Ann"}, {"email", "a@b.c"}};
    model().setUserData(profile(data));
    EXPECT_EQ(log, Strings{"userDataUpdated"});
    // The profile is the same as before and still names no picture, but the model now holds an
    // address it built itself. The missing picture therefore differs from the held one and counts
    // as a change.
    model().setUserData(profile(data, "fb-token-2"));
    EXPECT_EQ(log, (Strings{"userDataUpdated", "userDataUpdated"}));
    EXPECT_EQ(model().facebookAccessToken(), "fb-token-2");

    auto same = data;
    same["picture"] = model().profilePictureURL();
    log.clear();
    // With the held address filled in, nothing in the profile differs. The token goes back from
    // "fb-token-2" to "fb-token" here, so the empty log also shows that another token alone is no
    // change.
    model().setUserData(profile(same));
    EXPECT_TRUE(log.empty());
}

TEST_F(UserModelSocialTest,
       FriendsListDropsTheUsersOwnRecordAndUpdatesFiveFramesAfterTheLastPicture) {
    // Ten frames a second make a frame 100 ms long, so the five-frame wait lasts 500 ms: the 400
    // ms step below stays short of it and the further 200 ms passes it.
    time_.scheduler().setFrameRate(10);
    store({{"FacebookId", "me"}});
    model().loadUserData();
    auto data = friends({"f0", "f1", "me", "f3", "f4"});
    model().setUserFriendsDataVO(data);
    model().setUserData(data);

    // The count still includes the user's own record, while the entries and the held data lose it:
    // 5 against 4. The indexes close the gap, so "f3", fourth in the reply, ends up at index 2.
    EXPECT_EQ(model().userFacebookFriends(), 5U);
    ASSERT_EQ(model().facebookFriends().size(), 4U);
    EXPECT_EQ(model().userFriendsDataVO()->data()["data"].size(), 4U);
    for (std::int32_t i = 0; i < 4; ++i) {
        const auto entry =
            std::static_pointer_cast<FacebookProfileInformation>(model().facebookFriends()[i]);
        EXPECT_EQ(entry->index(), i);
        EXPECT_EQ(entry->lastPlayedTime(), "N/A");
        EXPECT_EQ(entry->credits(), 7);
    }
    const auto third =
        std::static_pointer_cast<FacebookProfileInformation>(model().facebookFriends()[2]);
    EXPECT_EQ(third->id(), "f3");
    EXPECT_EQ(third->nickName(), "uf3");
    EXPECT_EQ(pictures->urls[2], "https://pics.test/f3/picture?type=large");

    for (std::size_t i = 0; i < 3; ++i) {
        pictures->finish(i);
    }
    // Ten frames pass with one picture outstanding, which shows that the wait begins with the last
    // picture and not with the first.
    time_.advance(1000);
    EXPECT_TRUE(log.empty());
    pictures->finish(3);
    time_.advance(400);
    EXPECT_TRUE(log.empty());
    time_.advance(200);
    EXPECT_EQ(log, Strings{"facebookFriendsUpdated"});
    EXPECT_TRUE(third->isPhotoLoaded());
}

TEST_F(UserModelSocialTest, ListsThatLoadNoPictureOrLoseOneNeverUpdate) {
    time_.scheduler().setFrameRate(10);
    store({{"FacebookId", "me"}});
    model().loadUserData();
    // The first two lists leave no friend to load, so they start nothing. The third puts its two
    // loads at positions 0 and 1, and the "g0" that replaces it gets position 2.
    for (const auto& ids : {Strings{"me"}, Strings{}, Strings{"f0", "f1"}}) {
        model().setUserData(friends(ids));
    }
    // A picture of an earlier list does not count for the new one.
    model().setUserData(friends({"g0"}));
    pictures->finish(0);
    pictures->finish(1);
    time_.advance(2000);
    EXPECT_TRUE(log.empty());
    pictures->finish(2);
    time_.advance(2000);
    EXPECT_EQ(log, Strings{"facebookFriendsUpdated"});
}

TEST_F(UserModelSocialTest, ScoreIsZeroWithoutOne) {
    struct Case {
        nlohmann::json data;
        double score;
    };
    // The replies hold a score, a record without one, and no record. The cases share one model, so
    // the zeros also show that the earlier 42 does not linger.
    for (const auto& c :
         {Case{{{"data", {{{"score", 42}}}}}, 42}, Case{{{"data", {nlohmann::json::object()}}}, 0},
          Case{{{"data", nlohmann::json::array()}}, 0}}) {
        model().setUserData(std::make_shared<UserDataVO>(c.data, "scores"));
        EXPECT_EQ(model().facebookScore(), c.score) << c.data;
        EXPECT_TRUE(model().loadedModel());
    }
}

TEST_F(UserModelSocialTest, LinkingTouchesTheStoreOnlyForTheStoredSocialId) {
    store({{"FacebookId", "other"}, {"DeviceIdRegistered", true}, {"DeviceId", "dev-1"}});
    model().loadUserData();
    model().setUserData(profile({{"id", "1"}}));  // switches: "FacebookId" becomes "1"
    // Puts a foreign id back on disk while the model keeps "1". Linking must then leave the
    // registered flag alone, both in memory and on disk.
    store({{"FacebookId", "other"}});
    log.clear();
    model().connectToFacebook();
    EXPECT_EQ(log, Strings{"RegisterFacebookAccount"});
    EXPECT_TRUE(model().userRegisteredWithFacebook());
    EXPECT_TRUE(model().isDeviceRegistered());
    EXPECT_EQ(onDisk("DeviceIdRegistered"), true);

    // Now the stored id matches the model's, so linking clears the registered flag in both places
    // and takes the device id from the store.
    store({{"FacebookId", "1"}, {"DeviceId", "dev-2"}});
    model().connectToFacebook();
    EXPECT_FALSE(model().isDeviceRegistered());
    EXPECT_EQ(onDisk("DeviceIdRegistered"), false);
    EXPECT_EQ(model().deviceID(), "dev-2");
}

TEST_F(UserModelSocialTest, ReadingAnUnknownSocialIdReloadsTheStore) {
    store({{"RegistrationType", "UserEmailPwd"},
           {"UserMail", "a@b.c"},
           {"UserPassword", "ZGlnZXN0"},
           {"FirstInstallation", true},
           {"FacebookId", "fb-7"}});
    // Nothing was loaded beforehand: the getter finds no id, loads the store itself and thereby
    // triggers the stored email login. The second read finds the id and must not log in again.
    EXPECT_EQ(model().facebookID(), "fb-7");
    EXPECT_EQ(log, Strings{"InitiateLogin:UserEmailPwd"});
    model().facebookID();
    EXPECT_EQ(log.size(), 1U);
}

TEST_F(UserModelSocialTest, SocialLoginsStartOnlyForALinkedSocialUser) {
    model().initiateFacebookLogin();
    model().setProfileViewUpdated(true);
    model().updateProfileViewAfterReLogin();
    EXPECT_TRUE(log.empty());

    store({{"RegistrationType", "facebook"}, {"FacebookId", "1"}});
    model().loadUserData();
    model().initiateFacebookLogin();
    model().updateProfileViewAfterReLogin();
    // One entry for each of the two calls, in call order; the same calls logged nothing while no
    // linked account was loaded.
    EXPECT_EQ(log, (Strings{"InitiateLogin:facebook", "LoginAction:facebook"}));
}

}  // namespace
}  // namespace usermodeltest
