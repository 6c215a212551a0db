/*
 * Passes downloads to MCNetworkManager and turns its one answer into either a success call with
 * the saved file's address or a failure call with the response's message.
 */
#include "PZMediaCenterDownload.h"

#include "MCNetworkManager.h"

void PZMediaCenterDownload::downloadFileWithUrl(const QString &url, const QString &saveToPath,
                                                bool useSuggestedFilename, ProgressBlock progress,
                                                SuccessBlock success, FailureBlock failure)
{
    MCNetworkManager::downloadWithUrl(url, saveToPath, useSuggestedFilename, std::move(progress),
                                      [success, failure](const QNMCResponseModel &response) {
                                          // A response that succeeded but names no file still goes
                                          // to failure. Its message is passed on unchanged, so the
                                          // text can be empty in that case.
                                          if (response.succeed() && !response.filePath.isEmpty()) {
                                              if (success)
                                                  success(response.filePath);
                                          } else if (failure) {
                                              failure(response.message);
                                          }
                                      });
}

void PZMediaCenterDownload::downloadFileWithUrl(const QString &url, const QString &saveToPath, ProgressBlock progress,
                                                SuccessBlock success, FailureBlock failure)
{
    // False makes saveToPath the target file itself; only true treats it as a folder for the
    // server's name.
    downloadFileWithUrl(url, saveToPath, false, std::move(progress), std::move(success), std::move(failure));
}
