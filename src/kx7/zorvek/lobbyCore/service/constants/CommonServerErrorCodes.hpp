#pragma once

namespace kx7::zorvek::lobbyCore::service::constants {

// The result codes the lobby's and the mobile shell's tables name alike. Each table derives
// from this one and adds only the rows where the two part ways, so a shared code is written
// once. Codes are five-digit texts compared as texts.
class CommonServerErrorCodes {
  public:
    CommonServerErrorCodes() = delete;

    // Common, account and user data.
    static constexpr const char* COM_Success = "10000";
    static constexpr const char* COM_UnknownException = "10001";
    static constexpr const char* COM_DatabaseTransactionFailure = "10002";
    static constexpr const char* COM_PlayerAcccountNotFetched = "10003";
    static constexpr const char* COM_NoValidGameNameByRequestedInstance = "10004";
    static constexpr const char* COM_DBException = "10005";
    static constexpr const char* COM_CodeNotRegistered = "10006";
    static constexpr const char* COM_UnknownNetworkErrorDuringActivation = "10007";
    static constexpr const char* COM_UserNotFound = "10011";
    static constexpr const char* COM_UserHasNoUserDetail = "10012";
    static constexpr const char* COM_InvalidMessageType = "10013";
    static constexpr const char* COM_UserTokenExpiredOrUserLoggedOnAnotherComputer = "10014";
    static constexpr const char* COM_NoCashableCreditsType = "10017";
    static constexpr const char* COM_NoNonCashableCreditsType = "10018";
    static constexpr const char* COM_NotEnoughCredits = "10019";
    static constexpr const char* COM_NoGameInstanceToken = "10020";
    static constexpr const char* COM_NoValidUserAccount = "10021";
    static constexpr const char* COM_ErrorSavingUser = "10022";
    static constexpr const char* COM_UserSaved = "10023";
    static constexpr const char* COM_SecurityPinSent = "10024";
    static constexpr const char* COM_EmailMissing = "10025";
    static constexpr const char* COM_UserDataUpdated = "10026";
    static constexpr const char* COM_OldPasswordIncorrect = "10027";
    static constexpr const char* COM_NewPasswordIncorrect = "10028";
    static constexpr const char* COM_PasswordChanged = "10029";
    static constexpr const char* COM_AccountActivated = "10030";
    static constexpr const char* COM_PasswordReset = "10032";
    static constexpr const char* COM_InvalidEmailAddress = "10033";
    static constexpr const char* COM_PlayerMustBe18 = "10034";
    static constexpr const char* COM_EmailAlreadyRegistered = "10035";
    static constexpr const char* COM_RequiredFieldMissing = "10036";
    static constexpr const char* COM_FieldTooShort = "10037";
    static constexpr const char* COM_FieldMustBeUnique = "10038";
    static constexpr const char* COM_InvalidRelatedEntityCount = "10039";
    static constexpr const char* COM_NoBonusPointsCreditsType = "10040";
    static constexpr const char* COM_ForbiddenIP = "10041";
    static constexpr const char* COM_LimitCreated = "10042";
    static constexpr const char* COM_LimitStillActive = "10043";
    static constexpr const char* COM_LimitDeleted = "10044";
    static constexpr const char* COM_LimitExists = "10045";
    static constexpr const char* COM_UserDataUpdatedWithEmail = "10046";
    static constexpr const char* COM_PhoneAlreadyRegistered = "10047";
    static constexpr const char* COM_EmailOrPhoneNotRegistered = "10048";
    static constexpr const char* COM_PasswordRecoveryEmailSuccess = "10049";
    static constexpr const char* COM_PasswordRecoverySMSSuccess = "10050";
    static constexpr const char* COM_RegisteredShopUserUpdated = "10051";
    static constexpr const char* COM_CodeNotValid = "10052";
    static constexpr const char* COM_NotEnoughMoney = "10053";
    static constexpr const char* COM_TermsNotAccepted = "10054";
    static constexpr const char* COM_AllowedIPs = "10055";
    static constexpr const char* COM_InvalidBirthDate = "10056";
    static constexpr const char* COM_UserNotOfFullAge = "10057";
    static constexpr const char* COM_FacebookLinkedUserAlreadyExists = "10058";
    static constexpr const char* COM_VendorUserAlreadyRegistered = "10059";

    // Game play.
    static constexpr const char* GAM_UnknownException = "20100";
    static constexpr const char* GAM_InvalidGameState = "20101";
    static constexpr const char* GAM_WithdrawException = "20102";
    static constexpr const char* GAM_DepositException = "20103";
    static constexpr const char* GAM_GamePoolNotInitialized = "20104";
    static constexpr const char* GAM_BetLimitActivated = "20105";
    static constexpr const char* GAM_BetZero = "20106";
    static constexpr const char* GAM_InvalidGameParamsState = "20107";
    static constexpr const char* GAM_GameDisabled = "20108";
    static constexpr const char* GAM_KelvraBetException = "20109";
    static constexpr const char* GAM_KelvraCancelBetException = "20110";
    static constexpr const char* GAM_KelvraWinException = "20111";
    static constexpr const char* GAM_KelvraBonusException = "20112";

    // Promotions and promo codes.
    static constexpr const char* PRM_NoPromotionBonus = "30202";
    static constexpr const char* PRM_PromotionNotActivated = "30203";
    static constexpr const char* PRM_PromotionActivated = "30204";
    static constexpr const char* PRM_PromotionFromOtherPartner = "30205";
    static constexpr const char* PRM_PromotionAlreadyProcessed = "30206";

    // Payments, payouts and vouchers.
    static constexpr const char* PMT_PayoutRequestError = "40301";
    static constexpr const char* PMT_NotEnoughCredits = "40302";
    static constexpr const char* PMT_GenericError = "40303";
    static constexpr const char* PMT_InvalidPinCode = "40304";
    static constexpr const char* PMT_RecurringdataMissing = "40305";
    static constexpr const char* PMT_PayoutError = "40306";
    static constexpr const char* PMT_PayoutInvalidPinError = "40307";
    static constexpr const char* PMT_PayoutSuccess = "40308";
    static constexpr const char* PMT_PayinSuccess = "40309";
    static constexpr const char* PMT_WithdrawLimitActivation = "40310";
    static constexpr const char* PMT_DepositMinimumActivation = "40311";
    static constexpr const char* PMT_WithdrawMinimumActivation = "40312";
    static constexpr const char* PMT_ActiveWithdrawPending = "40313";
    static constexpr const char* PMT_DepositLimitActivation = "40314";
    static constexpr const char* PMT_AmountError = "40315";
    static constexpr const char* PMT_PayinRedirect = "40316";
    static constexpr const char* PMT_NoPayoutData = "40317";
    static constexpr const char* PMT_ConversionFailure = "40318";
    static constexpr const char* PMT_VoucherPaymentSuccess = "40319";
    static constexpr const char* PMT_VoucherCurrencyExchange = "40320";
    static constexpr const char* PMT_VoucherNoCurrencyExchange = "40321";
    static constexpr const char* PMT_VoucherMinimumPayinAmount = "40322";
    static constexpr const char* PMT_Info = "40323";
    static constexpr const char* PMT_InitPaymentError = "40324";
    static constexpr const char* PMT_TimeoutError = "40325";
    static constexpr const char* PMT_PayoutDeclined = "40326";
    static constexpr const char* PMT_InvalidCurrency = "40327";
    static constexpr const char* PMT_MachineLocked = "40328";
    static constexpr const char* PMT_PayoutSuccessFailureMaxWithdrawTransactions = "40329";
    static constexpr const char* PMT_PayoutSuccessFailureTotalBetLessThenLastDeposit = "40330";
    static constexpr const char* PMT_BCashInvalidVoucherPayment = "40331";
    static constexpr const char* PMT_BCashVoucherPaymentFailure = "40332";
    static constexpr const char* PMT_BonusPointConversionMessageFailure = "40333";
    static constexpr const char* PMT_NotEnoughMoney = "40334";
    static constexpr const char* PMT_PayoutSuccessFailurePlayerNotRegisteredAtSkrill = "40335";
    static constexpr const char* PMT_CurrencyExchangeFailure = "40336";
    static constexpr const char* PMT_PayoutSuccessFailureMaxWithdrawAmountTransactions = "40337";
    static constexpr const char* PMT_NonEuroccountError = "40338";
    static constexpr const char* PMT_PayoutSuccessFailureMaximumWithdraw = "40339";
    static constexpr const char* PMT_PaymentSuccess = "40340";

    // Affiliates.
    static constexpr const char* AFF_RequestExists = "50401";

    // Login.
    static constexpr const char* LOG_InvalidUsername = "60501";
    static constexpr const char* LOG_AccountLocked = "60502";
    static constexpr const char* LOG_InvalidPassword = "60503";
    static constexpr const char* LOG_LoginSuccess = "60504";
    static constexpr const char* LOG_LoginFailure = "60505";
    static constexpr const char* LOG_AccountInactive = "60506";
    static constexpr const char* LOG_AccountMaximumLoginAttempts = "60507";
    static constexpr const char* LOG_LogoutFailure = "60508";
    static constexpr const char* LOG_AppVersionUpdateObligatory = "60509";

    // Profile and documents.
    static constexpr const char* PRO_OldPassIncorrect = "70601";
    static constexpr const char* PRO_NewPassWrongFormat = "70602";
    static constexpr const char* PRO_NewPassInHistory = "70603";
    static constexpr const char* PRO_NewPassSet = "70604";
    static constexpr const char* PRO_NewPassSameAsOld = "70605";
    static constexpr const char* PRO_PersonalSettingsUpdated = "70606";
    static constexpr const char* PRO_PersonalSettingsError = "70607";
    static constexpr const char* PRO_EasyPayCardRemoved = "70608";
    static constexpr const char* PRO_EasyPayCardRemoveError = "70609";
    static constexpr const char* PRO_DocumentUploadError = "70610";
    static constexpr const char* PRO_DocumentUploadSuccess = "70611";
    static constexpr const char* PRO_DocumentRemoveError = "70612";
    static constexpr const char* PRO_DocumentRemoveSuccess = "70613";
    static constexpr const char* PRO_EmailUpdateSuccess = "70614";
    static constexpr const char* PRO_EmailUpdateError = "70615";

    // Wheel of fortune.
    static constexpr const char* WOF_NotReady = "80000";
};

}  // namespace kx7::zorvek::lobbyCore::service::constants
