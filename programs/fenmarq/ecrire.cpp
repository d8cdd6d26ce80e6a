#include "programs/fenmarq/ecrire.h"

#include <string>

#include "framework/nombres.h"
#include "framework/tirages.h"

namespace fenmarq {

namespace {
VueImpression vueFenmarq(VariablesFenmarq& v) {
    return {&v.couleur, &v.posX, &v.posY, &v.messageEntree, &v.points, &v.texteMessage};
}

const Text kPolice = U"Times new roman";
} // namespace

Ecrire::Ecrire(App& app, VariablesFenmarq& v)
    : EcranBase(app, U"Ecrire", vueFenmarq(v)), titre(*titreEcran), v(v) {
    style = WindowStyle::SizableToolWindow;
    setBackColorIndex(15);
    setFont(U"Times New Roman", 24);
    setFontBold(true);
    titre.font = font();
    titre.autoSize = true;
    titre.move(324, 12);
    titre.setCaption(U"Ecrire un nombre en chiffres");
    arret.move(186, 396);
    arret.width = arret.height = 24;
    fleche.move(768, 402);
    fleche.width = fleche.height = 24;
    disposition = kDispositionAlgebre;
    disposition.centreX = 0;
    lectureFleches = LectureFleches::FlecheSeule;
}

const SortiesEcran& Ecrire::sorties() const {
    static const SortiesEcran s{
        {false, {}, U"Aurevoir"}, {false, {}, U"Aurevoir"}, {false, {}, U"Aurevoir"}};
    return s;
}

void Ecrire::afficheNombre() {
    setFont(kPolice, 24);
    v.posX = num::roundHalfEven((scaleWidth() - v.largeurTexte) / 2);
    v.posY = 100;
    for (int g = 4; g >= 1; --g) {
        v.couleur = 0;
        imprimeEnCouleur(v.motsGroupe[g]);
        v.posX = num::roundHalfEven(v.posX + textWidth(v.motsGroupe[g]));
        if (v.essai > 1) v.couleur = v.couleurNoms;
        imprimeEnCouleur(v.nomGroupe[g]);
        v.posX = num::roundHalfEven(v.posX + textWidth(v.nomGroupe[g]));
    }
}

void Ecrire::afficheReponse() {
    setFont(kPolice, 32);
    v.posX = v.debutReponse;
    v.posY = 150;
    v.couleur = 1;
    imprimeEnCouleur(v.reponse);
}

void Ecrire::afficheCorrection() {
    titre.setCaption(U"  Correction  ");
    effaceReponse();
    v.reponse = v.reponseAttendue;
    afficheReponse();
    afficheScore();
}

void Ecrire::effaceReponse() {
    boxFilled(0, 130, scaleWidth(), 180, paletteColor(15));
}

void Ecrire::felicite() {
    titre.setCaption(U"  Félicitations  ");
    if (v.tailleNombre < 11 && v.essai == 1) ++v.tailleNombre;
    afficheBravo();
    v.reponse.clear();
    v.points += 4 - v.essai;
    afficheScore();
}

void Ecrire::Form_Activate() {
    nouvelleQuestion();
}

void Ecrire::Form_KeyPress(char32_t c) {
    afficheNombre();
    v.touche = Text(1, c);
    if (!fleche.visible) effaceBandeMessage();
    if (v.essai == 4) {
        afficheCorrection();
    } else if (c == key::Esc) {
        if (arret.visible)
            sortieEchap();
        else
            afficheCorrection();
    } else if (c == key::Enter) {
        // With the arrows shown, Form_KeyDown has already asked the next number.
        if (fleche.visible) return;
        if (!v.reponse.empty() && v.messageEntree == 0) {
            verifieReponse();
        } else {
            v.messageEntree = 0;
            reecritReponse();
        }
    } else {
        v.messageEntree = 0;
        if (!fleche.visible) saisitReponse();
    }
}

void Ecrire::Form_Load() {
    v.mots = kListesMots;
    v.tailleNombre = 4;
    v.pointsPossibles = 0;
    v.points = 0;
    v.essai = 1;
    setBackColorIndex(15);
}

void Ecrire::afficheMessage(const Text& message) {
    if (message.find(U"ENTREE") == Text::npos) v.messageEntree = 1;
    dessineBulle(*this, disposition, message);
    v.couleur = 15;
    v.posX = xCentre(*this, disposition.centreBulleX, message);
    v.posY = static_cast<int>(disposition.texteBulleY);
}

void Ecrire::nouvelleQuestion() {
    v.essai = 1;
    // After a number of eleven digits at the last level, the next request ends the game.
    if (v.tailleNombre == 11 && v.chiffre[11] >= 1) {
        sortieFinNiveau();
        return;
    }
    titre.setCaption(U"  Ecris ce nombre en chiffres");
    tireTantQue(
        [&] {
            genereNombre(v.tailleNombre);
            return static_cast<int>(v.largeurTexte);
        },
        [&](int largeur) { return !(largeur < scaleWidth() && largeur > 200); });
    cls();
    v.reponse.clear();
    v.couleurNoms = 12;
    fleche.setVisible(false);
    arret.setVisible(false);
    afficheNombre();
    afficheReponse();
    print(U" ?");
}

void Ecrire::saisitReponse() {
    const Saisie s = fenmarq::saisitReponse(v.reponse, v.touche[0], v.reponseAttendue.size());
    v.reponse = s.reponse;
    appliqueIssue(s);
}

void Ecrire::reecritReponse() {
    effaceReponse();
    afficheReponse();
    print(U" ?");
}

void Ecrire::afficheScore() {
    fleche.setVisible(true);
    arret.setVisible(true);
    v.pointsPossibles += 3;
    v.texteMessage = texteScorePourcent(v.points, v.pointsPossibles);
    dessineBoiteScore(*this, disposition, v.texteMessage);
    v.couleur = 15;
    v.posX = xCentre(*this, disposition.centreX, v.texteMessage);
    v.posY = static_cast<int>(disposition.texteScoreY);
    v.essai = 1;
}

void Ecrire::genereNombre(int taille) {
    const NombreTire n = fenmarq::genereNombre(taille, app().random(), v.mots);
    for (int i = 0; i < 13; ++i)
        v.chiffre[i] = n.chiffre[i];
    for (int g = 0; g < 5; ++g) {
        v.groupe[g] = n.groupe[g];
        v.motsGroupe[g] = n.motsGroupe[g];
        v.nomGroupe[g] = n.nomGroupe[g];
    }
    v.tailleNombreTire = n.tailleNombreTire;
    v.texteCentaines = n.texteCentaines;
    v.reponseAttendue = n.reponseAttendue;
    v.modele = n.modele;
    setFont(kPolice, 24);
    v.largeurTexte = largeurTexte(n, [this](const Text& t) { return textWidth(t); });
    setFontSize(32);
    v.debutReponse = num::roundHalfEven((scaleWidth() - textWidth(v.reponseAttendue)) / 2);
}

void Ecrire::verifieReponse() {
    effaceReponse();
    afficheReponse();
    // A gap typed last does not count.
    if (v.reponse.ends_with(U' ')) v.reponse.resize(v.reponse.size() - 2);
    if (v.reponse == v.reponseAttendue) {
        felicite();
    } else {
        if (v.tailleNombre >= 6 && v.essai == 1) --v.tailleNombre;
        if (v.essai == 3) {
            afficheMessage(kVoirReponse);
        } else {
            const Faux f = messageFaux(v.reponse, v.reponseAttendue, v.essai, v.tailleNombreTire);
            v.texteMessage = f.texteMessage;
            afficheMessage(f.message);
        }
    }
    // After a second miss, the pattern of digits and gaps over the answer line.
    if (v.essai == 2) {
        setFont(kPolice, 32);
        v.posX = v.debutReponse;
        v.posY = 150;
        v.couleur = 13;
        imprimeEnCouleur(v.modele);
    }
    ++v.essai;
    afficheNombre();
    v.reponse.clear();
}

// INTRO1, under this screen, reads essai as its step. On the result the ways out (Esc, arret)
// leave it as it stands: 1, or 2 after a right answer. During a question the way out goes through
// the correction, which sets 1, as does the end after eleven digits. Every way out leads to the
// goodbye screen.
void Ecrire::closeBox() {
    if (!arret.visible) v.essai = 1;
    sortieEchap();
}

void Ecrire::verifieInvariants(std::vector<std::string>& fautes) const {
    if (v.points < 0 || v.points > v.pointsPossibles)
        fautes.push_back("points hors de 0.." + std::to_string(v.pointsPossibles) + ": " +
                         std::to_string(v.points));
    if (v.tailleNombre < 4 || v.tailleNombre > 11)
        fautes.push_back("tailleNombre hors de 4..11: " + std::to_string(v.tailleNombre));
    if (v.essai < 1 || v.essai > 4)
        fautes.push_back("essai hors de 1..4: " + std::to_string(v.essai));
    // Digits stop four characters past the expected answer; one gap may follow them.
    if (v.reponse.size() > v.reponseAttendue.size() + 7)
        fautes.push_back("reponse de " + std::to_string(v.reponse.size()) + " caractères");
    if (!(v.largeurTexte > 200 && v.largeurTexte < scaleWidth()))
        fautes.push_back("un nombre de " + std::to_string(v.largeurTexte) + " points de large");
}

std::vector<std::string> Ecrire::lignesReponseJuste() const {
    if (fleche.visible || v.essai == 4) return {};
    Text chiffres;
    for (char32_t c : v.reponseAttendue)
        if (c != U' ') chiffres += c;
    std::vector<std::string> lignes((v.reponse.size() + 1) / 2, "key Backspace");
    lignes.push_back("type " + toUtf8(groupeParTrois(chiffres, 3)));
    lignes.push_back("key Enter");
    return lignes;
}

} // namespace fenmarq
