// The leaderboard's authored countries: flags as colour bands of the atlas and two name
// lists each, plain first names and player tags.
#include "game/meta/meta_ui/name_manager.h"

namespace game {
namespace {

using platform::Color32;

// Several flags share each of these, so a changed shade shows in every flag that names it: kRed
// alone is in Turkey, the United States, Germany, France, Italy, Japan and Spain.
constexpr Color32 kRed{206, 17, 38}, kWhite{255, 255, 255}, kBlue{0, 56, 168}, kGreen{0, 146, 70},
    kYellow{255, 206, 0}, kBlack{20, 20, 20}, kNavy{0, 36, 125}, kOrange{255, 136, 62},
    kSky{116, 172, 223};

// The order of the two lists has no meaning later on: GetActorData first picks one of the lists
// and then a name within it, so a longer list is not chosen more often for its length.
Country Make(const char* code, const char* name, FlagLook flag, std::vector<std::string> people,
             std::vector<std::string> tags) {
    // The values are matched to Country's fields by position, so a reordered field there needs the
    // same change here.
    return Country{
        code, name, std::move(flag), {Usernames{std::move(people)}, Usernames{std::move(tags)}}};
}

// A colour given twice in a row makes a wider stripe: Spain passes red, yellow, yellow, red, so
// yellow takes two bands of four. The vertical flag is true for France, Italy and Nigeria.
FlagLook Bands(std::vector<Color32> bands, bool vertical, const char* emblem = "",
               Color32 emblemColor = kWhite) {
    return FlagLook{std::move(bands), vertical, emblem, emblemColor};
}

}  // namespace

// Builds a new list on each call. Codes must be unique and spelled exactly as callers ask for
// them, because GetFlagByCountryCode compares them letter for letter and returns the first match.
std::vector<Country> NameManager::AuthoredCountries() {
    return {
        Make("TR", "Turkey", Bands({kRed}, false, "star", kWhite),
             {"Emre", "Elif", "Mert", "Zeynep", "Can", "Deniz"},
             {"kartal34", "spinmaster", "ruzgar", "TapTapCan", "yildiz"}),
        Make("US", "United States", Bands({kRed, kWhite, kRed, kWhite, kRed}, false, "star", kNavy),
             {"Jake", "Emma", "Tyler", "Olivia", "Mason"},
             {"eagle_eye", "LoopKing", "tapstar", "ringrider", "BigMike"}),
        Make("DE", "Germany", Bands({kBlack, kRed, kYellow}, false),
             {"Lukas", "Mia", "Jonas", "Lea", "Felix"},
             {"schnell99", "kreisel", "TapMeister", "ringo_de"}),
        Make("FR", "France", Bands({kBlue, kWhite, kRed}, true),
             {"Louis", "Chloe", "Hugo", "Lea", "Jules"},
             {"lepetitrond", "tourbillon", "CroissantTap", "zizou10"}),
        Make("IT", "Italy", Bands({kGreen, kWhite, kRed}, true),
             {"Marco", "Giulia", "Luca", "Sofia", "Matteo"},
             {"girotondo", "pizzaspin", "Velocissimo", "azzurro"}),
        Make("BR", "Brazil", Bands({kGreen}, false, "gem", kYellow),
             {"Joao", "Ana", "Pedro", "Beatriz", "Gabriel"},
             {"samba_spin", "GolDePlaca", "rodinha", "craque"}),
        Make("JP", "Japan", Bands({kWhite}, false, "circle", kRed),
             {"Haruto", "Yui", "Sota", "Hina", "Ren"},
             {"kurukuru", "ninjaTap", "sakura88", "HoshiRing"}),
        Make("IN", "India", Bands({kOrange, kWhite, kGreen}, false, "wheel", kNavy),
             {"Arjun", "Priya", "Rohan", "Ananya", "Vivaan"},
             {"chakra_spin", "TapRaja", "desi_ring", "Sher"}),
        Make("ES", "Spain", Bands({kRed, kYellow, kYellow, kRed}, false),
             {"Pablo", "Lucia", "Alvaro", "Martina", "Diego"},
             {"remolino", "TapTorero", "ole_ring", "vuelta"}),
        Make("AR", "Argentina", Bands({kSky, kWhite, kSky}, false, "star", kYellow),
             {"Mateo", "Valentina", "Thiago", "Camila", "Bruno"},
             {"che_spin", "TangoTap", "pampa", "Diez"}),
        Make("SE", "Sweden", Bands({kBlue}, false, "square", kYellow),
             {"Elias", "Alice", "William", "Maja", "Oscar"},
             {"snurra", "VikingTap", "lagom_ring", "Nordic"}),
        Make("NG", "Nigeria", Bands({kGreen, kWhite, kGreen}, true),
             {"Chidi", "Amara", "Tunde", "Ngozi", "Femi"},
             {"naija_spin", "EagleTap", "Lagos1", "superring"}),
    };
}

// Kept out of the list above, so a random pick reaches it only when that list is empty. With the
// authored countries, a look-up of "WW" matches none of them and so ends at this entry's flag.
Country NameManager::AuthoredRestOfWorld() {
    return Make("WW", "World", Bands({{40, 110, 200}}, false, "circle", {120, 200, 255}),
                {"Alex", "Sam", "Kim", "Noor", "Luca", "Yara"},
                {"spinner", "tapper", "OrbitOne", "ringfan", "Nova"});
}

}  // namespace game
