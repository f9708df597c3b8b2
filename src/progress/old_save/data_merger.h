#pragma once

namespace bw {

struct SocialData;
struct UserData;
struct UserOptions;

namespace OldDataModel {
struct RootObject;
}
namespace ViralDataModel {
struct ViralData;
}

// Lays the older generation's save over a new player's records.
class DataMerger {
 public:
  static void MergeOldDataWithUserData(const OldDataModel::RootObject& old, UserData& record);
  // Also switches the texts to the old language.
  static void MergeOldDataWithOptionsData(const OldDataModel::RootObject& old, UserOptions& options);
  static void MergeOldDataWithSocialData(const OldDataModel::RootObject& old, SocialData& session);
  static void MergeOldDataWithViralData(const OldDataModel::RootObject& old,
                                        ViralDataModel::ViralData& viral);
};

}  // namespace bw
