#include "programs/mobrek/gobelu.h"

#include <cstdlib>

#include "framework/droite_graduee.h"
#include "framework/visite_variables.h"
#include "programs/mobrek/images.h"
#include "programs/mobrek/mots.h"

namespace mobrek {

namespace {
const SortiesEcran kSorties{.arret = {false, U"", U"Aurevoir"},
                            .echap = {false, U"Gobelu1", U"intro_Gobelu"},
                            .finNiveau = {false, U"Gobelu1", U"Aurevoir"},
                            .scoreFin = 100};

// The arrow band, between the cells and the frame's lower edge.
constexpr double kBandeGauche = 92, kBandeHaut = 140, kBandeDroite = 881, kBandeBas = 179;

DroiteGraduee droiteGobelu() {
    DroiteGraduee d{.gauche = 96,
                    .droite = 876,
                    .y = 84,
                    .xPointe = 864,
                    .premierX = 126,
                    .pas = 36,
                    .premiereValeur = -10,
                    .pasValeur = 1,
                    .nombre = kNombreCases,
                    .dessus = true,
                    .longueur = 6,
                    .taille = 8.25};
    d.marques = {{-10, 9, 9.75}, {0, 12, 12}, {10, 9, 9.75}};
    d.autresGraduations = {90};
    return d;
}

PictureBox& pose(Form& f, const char32_t* nom, const Picture& image, double hauteur) {
    PictureBox& p = f.add<PictureBox>(nom);
    p.picture = image;
    p.border = false;
    p.width = 30;
    p.height = hauteur;
    p.visible = false;
    return p;
}
} // namespace

Gobelu::Gobelu(App& app, AlgebraVariables& bloc)
    : EcranBase(app, U"Gobelu1", vueImpression(bloc), false),
      titre(ajouteTitreNombresRelatifs(*this)), Gob4(pose(*this, U"Gob4", kGoblGauche, 30)),
      Gob3(pose(*this, U"Gob3", kGoblRepos, 30)), Gob2(pose(*this, U"Gob2", kGoblMoins, 30.75)),
      Gob1(pose(*this, U"Gob1", kGoblPlus, 30)), Oeil(add<PictureBox>(U"Oeil")),
      aide(add<Label>(U"aide")), Shape2(add<Shape>(U"Shape2")), Shape1(add<Shape>(U"Shape1")),
      v(bloc) {
    style = WindowStyle::SizableToolWindow;
    setFont(U"Times New Roman", 48);
    enregistreImages();
    disposition = {.centreX = 486,
                   .centreBulleX = 486,
                   .texteBravo = U" Bravo",
                   .decalageBravo = -4,
                   .bravoY = 393,
                   .ellipseBravoY = 407,
                   .bulleY = 450,
                   .texteBulleY = 440,
                   .scoreHaut = 436,
                   .scoreBas = 466,
                   .texteScoreY = 442};

    for (int k = 0; k < kNombreCases; ++k) {
        Label& l = add<Label>(U"étiquette", k);
        l.move(114 + 36 * k + (k == 5 || k == 6 ? 0.75 : 0), 96);
        l.width = 24;
        l.height = 40;
        l.font = {U"Times New Roman", 30, true, true, false};
        l.foreColor = {128, 0, 0};
        l.backColor = paletteColor(15);
        l.border = true;
        l.alignment = Alignment::Center;
        l.visible = false;
        cases_[k] = &l;
    }

    Oeil.picture = kOeil;
    Oeil.border = false;
    Oeil.top = 225;
    Oeil.width = 37.5;
    Oeil.height = 18.75;
    Oeil.toolTip = U"Clique pour voir la solution";
    Oeil.onMouseDown = [this](double, double) { Oeil_MouseDown(); };
    Oeil.onMouseUp = [this](double, double) { Oeil_MouseUp(); };

    aide.font = {U"Averia Serif", 24, false, true, false};
    aide.foreColor = {128, 0, 0};
    aide.alignment = Alignment::Center;
    aide.wordWrap = true;
    aide.move(90, 276);
    aide.width = 792.75;
    aide.height = 51;
    aide.setCaption(U"indice");

    Shape2.shape = ShapeType::RoundedRectangle;
    Shape2.top = 204;
    Shape2.height = 60.75;
    Shape1.borderColor = {64, 0, 0};
    Shape1.borderWidth = 2;
    Shape1.move(90, 12);
    Shape1.width = 794.25;
    Shape1.height = 170.25;

    for (Image* i : {&fleche, &arret}) {
        i->width = 24;
        i->height = 24;
        i->top = 438;
    }
    fleche.left = 864;
    arret.left = 96;
    ajouteDroiteGraduee(*this, droiteGobelu());
}

const SortiesEcran& Gobelu::sorties() const {
    return kSorties;
}

void Gobelu::Form_Load() {
    mots.assign(kNombreMots + 1, Text());
    indices.assign(kNombreMots + 1, Text());
    for (int n = 1; n <= kNombreMots; ++n) {
        mots[n] = kMots[n - 1].mot;
        indices[n] = kMots[n - 1].indice;
    }
    derniers.fill(0);
}

void Gobelu::Form_Activate() {
    v.nbReussites = 0;
    nouveauMot();
}

void Gobelu::nouveauMot() {
    if (v.nbReussites >= kSorties.scoreFin) {
        sors(kSorties.finNiveau);
        return;
    }
    cls();
    nbTrouvees = 0;
    motForme.clear();
    for (Label* l : cases_)
        l->setCaption({});
    app().random().randomize();
    const int numero = tireMot(v.nbReussites, derniers, app().random());
    placeMot(numero, placeLettres(mots[numero], app().random()));
}

void Gobelu::placeMot(int numero, const Plateau& p) {
    motCourant = numero;
    setFont(U"Times New Roman", 48);
    const double w = textWidth(mot());
    xMot = num::roundHalfEven(486 - w / 2);
    Shape2.left = xMot - 20;
    Shape2.width = w + 40;
    Oeil.left = w / 2 + 520;

    lettres.assign(1, Text());
    for (char32_t c : mot())
        lettres.push_back(Text(1, c));

    caseGlouton = p.caseGlouton;
    xGlouton = 36 * caseGlouton + 126;
    for (int k = 0; k < kNombreCases; ++k)
        etiquette(k).setCaption(p.cases[k]);
    for (size_t i = 0; i < mot().size(); ++i)
        etiquette(p.caseLettre[i]).setVisible(true);
    Gob3.move(xGlouton - 15, 100);
    for (PictureBox* g : {&Gob1, &Gob2, &Gob4})
        g->setVisible(false);

    Oeil.setVisible(true);
    aide.setCaption(indices[motCourant]);
    demandeDeplacement();
}

void Gobelu::demandeDeplacement() {
    efface(100, 300, 0, 500);
    effaceBandeFleches();
    v.reponse.clear();
    oeilUtilise = 0;
    v.couleur = 1;
    afficheInvite(U"?");
    fleche.setVisible(false);
    arret.setVisible(false);
    montre(Gob3);
    afficheScore();
}

void Gobelu::afficheInvite(const Text& apres) {
    setFont(U"Times New Roman", 24);
    imprimeEnCouleurA(400, 350, U"Déplacement = ");
    imprimeEnCouleurA(560, 350, apres);
}

void Gobelu::chevron(int i, int d) {
    const Rgb vert = paletteColor(2);
    const double x = xGlouton + i;
    line(x, 151, x - 4 * d, 147, vert);
    line(x, 151, x - 4 * d, 155, vert);
}

void Gobelu::dessineDeplacement() {
    const int n = deplacement();
    const int d = n < 0 ? -1 : 1;
    setDrawWidth(3);
    for (int i = 4 * d; d * i <= d * 36 * n; i += d) {
        app().wait(0.002);
        chevron(i, d);
    }
    const Rgb vert = paletteColor(2);
    const double x = xGlouton + 36 * n + d;
    line(x, 151, x - 10 * d, 143, vert);
    line(x, 151, x - 10 * d, 159, vert);
    line(x - 1, 151, x - 11 * d, 143, vert);
    line(x - 1, 151, x - 11 * d, 159, vert);
    v.posX = num::roundHalfEven(18.0 * n + xGlouton - 10);
    v.posY = 160;
    setFontName(U"Times New Roman");
    imprimeEnCouleur(v.reponse);
}

void Gobelu::effectueDeplacement() {
    const int n = deplacement();
    fleche.setVisible(true);
    v.couleur = 1;
    efface(100, 300, 0, 400);
    caseGlouton = num::roundHalfEven((xGlouton - 126) / 36.0);
    const int arrivee = caseGlouton + n;
    const bool dehors = arrivee < 0 || arrivee >= kNombreCases;
    const Pas pas = jugePas(caseGlouton, n, dehors ? Text() : etiquette(arrivee).caption(),
                            lettreSuivante(), oeilUtilise != 0);
    if (pas.genre == GenrePas::Sortie) {
        v.nbReussites += pas.points;
        afficheMessage(pas.message);
        // A headless arrow up to the frame; beyond it the steps only wait.
        const int d = n < 0 ? -1 : 1;
        setDrawWidth(3);
        for (int i = 4 * d; d * i <= d * 36 * n; i += d) {
            app().wait(0.002);
            if (d > 0 ? xGlouton + i < 884 : xGlouton + i > 91) chevron(i, d);
        }
        v.couleur = 1;
        afficheInvite(v.reponse);
    } else {
        dessineDeplacement();
        contenuCase = etiquette(arrivee).caption();
        if (pas.genre == GenrePas::BonneLettre) {
            ++nbTrouvees;
            v.nbReussites += pas.points;
            afficheMessage(pas.message);
            etiquette(caseGlouton).setCaption({});
            etiquette(arrivee).setVisible(false);
            motForme += contenuCase;
            xGlouton = num::roundHalfEven(36.0 * n + xGlouton);
            if (n < 0) {
                Gob2.setVisible(false);
                Gob3.setVisible(false);
                montre(Gob4);
            } else {
                Gob1.setVisible(false);
                Gob4.setVisible(false);
                montre(Gob3);
            }
            imprimeMotForme();
            Shape2.setVisible(true);
            if (motForme == mot()) felicite();
        } else {
            signaleErreur();
        }
    }
    v.reponse.clear();
}

void Gobelu::signaleErreur() {
    const Pas pas =
        jugePas(caseGlouton, deplacement(), contenuCase, lettreSuivante(), oeilUtilise != 0);
    v.nbReussites += pas.points;
    afficheMessage(pas.message);
}

void Gobelu::felicite() {
    efface(100, 400, 0, 500);
    afficheBravo();
    Oeil.setVisible(false);
    fleche.setVisible(true);
    arret.setVisible(true);
    afficheScore();
}

void Gobelu::afficheScore() {
    if (v.nbReussites < 0) v.nbReussites = 0;
    v.texteMessage = texteScore(v.nbReussites);
    dessineBoiteScore(*this, disposition, v.texteMessage);
    effaceBandeFleches();
}

void Gobelu::Oeil_MouseDown() {
    oeilUtilise = 1;
    imprimeMotForme();
    setForeColorIndex(12);
    print(lettreSuivante());
}

void Gobelu::Oeil_MouseUp() {
    oeilUtilise = 1;
    setFont(U"Times New Roman", 48);
    efface(xMot, 210, xMot + textWidth(motForme) + 24, 260);
    imprimeMotForme();
}

void Gobelu::effaceReponse() {
    efface(v.posX - 2, v.posY - 20, v.posX + 50, v.posY + 40);
}

void Gobelu::fleche_Click() {
    if (arret.visible) {
        nouveauMot();
    } else {
        afficheScore();
        demandeDeplacement();
    }
}

void Gobelu::Form_KeyPress(char32_t c) {
    v.touche = Text(1, c);
    if (!fleche.visible && v.reponse.empty()) {
        effaceBandeFleches();
        Gob2.setVisible(false);
        Gob1.setVisible(false);
    }
    if (c == key::Esc)
        sortieEchap();
    else if (c == key::Enter || !fleche.visible)
        saisitReponse();
}

void Gobelu::saisitReponse() {
    efface(1, 400, 0, 500);
    afficheScore();
    const IssuePas issue = saisiePas(v.reponse, v.touche.empty() ? 0 : v.touche[0]);
    if (issue.retour) {
        for (PictureBox* g : {&Gob2, &Gob1})
            if (g->visible) {
                g->setVisible(false);
                montre(Gob3);
            }
    }
    if (issue.signe) {
        for (PictureBox* g : {&Gob4, &Gob3})
            g->setVisible(false);
        montre(issue.signe == U'-' ? Gob2 : Gob1);
    }
    if (!issue.message.empty()) afficheMessage(issue.message);
    if (issue.verify) {
        effectueDeplacement();
        return;
    }
    v.couleur = 1;
    v.posX = 560;
    v.posY = 350;
    setFont(U"Times New Roman", 24);
    effaceReponse();
    imprimeEnCouleur(v.reponse);
    print(U" ?");
}

void Gobelu::afficheMessage(const Text& message) {
    efface(1, 400, 0, 500);
    dessineBulle(*this, disposition, message);
    v.posX = 10;
}

void Gobelu::efface(double gauche, double haut, double droite, double bas) {
    boxFilled(gauche, haut, droite > 0 ? droite : scaleWidth(), bas, paletteColor(15));
}

void Gobelu::effaceBandeFleches() {
    boxFilled(kBandeGauche, kBandeHaut, kBandeDroite, kBandeBas, paletteColor(15));
}

void Gobelu::montre(PictureBox& g) {
    g.move(xGlouton - 15, 100);
    g.setVisible(true);
}

int Gobelu::deplacement() const {
    return static_cast<int>(num::numericValue(v.reponse));
}

void Gobelu::imprimeMotForme() {
    setFont(U"Times New Roman", 48);
    setForeColorIndex(2);
    imprimeA(*this, xMot, 200, motForme);
}

Text Gobelu::lettreSuivante() const {
    const size_t i = nbTrouvees + 1;
    return i < lettres.size() ? lettres[i] : Text();
}

void Gobelu::visitVariables(const VarVisitor& visit) {
    visiteVariable(visit, "mots", mots);
    visiteVariable(visit, "indices", indices);
    visiteVariable(visit, "derniers", derniers);
    visiteVariable(visit, "motCourant", motCourant);
    visiteVariable(visit, "lettres", lettres);
    visiteVariable(visit, "motForme", motForme);
    visiteVariable(visit, "nbTrouvees", nbTrouvees);
    visiteVariable(visit, "caseGlouton", caseGlouton);
    visiteVariable(visit, "xGlouton", xGlouton);
    visiteVariable(visit, "xMot", xMot);
    visiteVariable(visit, "contenuCase", contenuCase);
    visiteVariable(visit, "oeilUtilise", oeilUtilise);
}

void Gobelu::verifieInvariants(std::vector<std::string>& fautes) const {
    // Below 100 a word starts; each of its letters gives 2 points at most.
    const int plafond = kSorties.scoreFin - 1 + 2 * static_cast<int>(lettres.size());
    if (v.nbReussites < -5 || v.nbReussites > plafond)
        fautes.push_back("points hors de -5.." + std::to_string(plafond) + ": " +
                         std::to_string(v.nbReussites));
}

std::vector<std::string> Gobelu::lignesReponseJuste() const {
    if (fleche.visible || mots.empty()) return {};
    const Text lettre = lettreSuivante();
    const int depart = (xGlouton - 126) / 36;
    for (int k = 0; k < kNombreCases; ++k)
        if (k != depart && etiquette(k).visible && etiquette(k).caption() == lettre) {
            std::vector<std::string> l(v.reponse.size(), "key Backspace");
            const int n = k - depart;
            l.push_back(std::string("type ") + (n > 0 ? "+" : "-") + std::to_string(std::abs(n)));
            l.push_back("key Enter");
            return l;
        }
    return {};
}

} // namespace mobrek
