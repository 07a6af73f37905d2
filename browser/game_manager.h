#pragma once

#include "browser/card_list.h"
#include "browser/screen_description.h"
#include "browser/table_fields.h"
#include "catalogue/item_table.h"
#include "catalogue/registry.h"
#include "scene/platform.h"
#include "scene/ref.h"
#include "scene/scene.h"

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace quellarion::browser {

// The maker's developer page in an app store and its social-media profile.
inline constexpr std::string_view kDeveloperPageLink = "https://play.google.com/store/apps/developer?id=Quellarion";
inline constexpr std::string_view kSocialProfileLink = "https://twitter.com/QuellarionApp";

// The catalogue's controller. Its scene references are set by the scene layout; its
// table fields hold no table until their screen first opens. Every public operation is
// what a control of the scene calls; each stops with an exception at the first missing
// piece it meets, keeping what it had already changed.
class GameManager {
public:
    // The tables handed in replace the catalogue's literal tables of the same field names.
    GameManager(scene::Scene& scene, scene::PlatformServices& platform, TableOverrides tables = {});
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;
    ~GameManager() = default;

    // Scene references, in the order the layout fills them.
    scene::Ref canvasInicio{"canvasInicio"};
    scene::Ref canvasMenu{"canvasMenu"};
    scene::Ref canvasMensaje{"canvasMensaje"};
    scene::Ref canvasAboutUs{"canvasAboutUs"};
    scene::Ref canvasWeapons{"canvasWeapons"};
    scene::Ref templateWeapon{"templateWeapon"};
    scene::Ref padreWeapon{"padreWeapon"};
    scene::Ref canvasArmor{"canvasArmor"};
    scene::Ref templateArmor{"templateArmor"};
    scene::Ref templateArmorUpgrade{"templateArmorUpgrade"};
    scene::Ref padreArmor{"padreArmor"};
    scene::Ref canvasComputer{"canvasComputer"};
    scene::Ref templateComputer{"templateComputer"};
    scene::Ref templateComputerVarios{"templateComputerVarios"};
    scene::Ref padreComputer{"padreComputer"};
    scene::Ref canvasVarios{"canvasVarios"};
    scene::Ref templateVarios1{"templateVarios1"};
    scene::Ref templateVarios2{"templateVarios2"};
    scene::Ref padreVarios{"padreVarios"};
    scene::Ref canvasMagic{"canvasMagic"};
    scene::Ref templateMagic{"templateMagic"};
    scene::Ref padreMagic{"padreMagic"};
    scene::Ref canvasAumento{"canvasAumento"};
    scene::Ref templateAumento{"templateAumento"};
    scene::Ref padreAumento{"padreAumento"};
    scene::Ref canvasTecno{"canvasTecno"};
    scene::Ref templateTecno{"templateTecno"};
    scene::Ref padreTecno{"padreTecno"};
    scene::Ref canvasMedicalHibri{"canvasMedicalHibri"};
    scene::Ref templateMedicalHibri1{"templateMedicalHibri1"};
    scene::Ref templateMedicalHibri2{"templateMedicalHibri2"};
    scene::Ref padreMedicalHibri{"padreMedicalHibri"};

    // The eight category screens, in the order the layout builds them and start-up fills them.
    static std::span<const ScreenDescription* const> screens();

    // Runs once when the scene starts: every level selector gets the level option list.
    void start();

    void abrirMenu();
    void cerrarMenu();

    void abrirWeapon();
    void abrirArmor();
    void abrirComputer();
    void abrirVarios();
    void abrirMagic();
    void abrirAumentos();
    void abrirTecno();
    void abrirMedical();

    void cerrarWeapon();
    void cerrarArmor();
    void cerrarComputer();
    void cerrarVarios();
    void cerrarMagic();
    void cerrarAumentos();
    void cerrarTecno();
    void cerrarMedical();

    void seleccionarArmas();
    void seleccionarArmor();
    void seleccionarComputer();
    void seleccionarVarios();
    void seleccionarMagic();
    void crearAumentos();
    void crearTecno();
    void seleccionarMedicalHibri();

    void mostrarMensaje(const std::string& cad);
    void cerrarMensaje();
    void abrirAboutUs();
    void cerrarAboutUs();
    void aboutUS();
    void twitter();
    void cerrarApp();

    // The table a field holds, or nullptr before its screen first opened (for tests and tools).
    [[nodiscard]] const catalogue::ItemTable* table(std::string_view field) const;

    // Orders two augmentation types as the user's culture sorts them (the platform's text
    // order); 0 for two empty texts. It reads nothing of the controller's own state.
    [[nodiscard]] int compararTipos(const std::string& x, const std::string& y) const;

private:
    // Each screen's description, defined beside its operations.
    static const ScreenDescription& weaponsScreen();
    static const ScreenDescription& armorScreen();
    static const ScreenDescription& computersScreen();
    static const ScreenDescription& variosScreen();
    static const ScreenDescription& magicScreen();
    static const ScreenDescription& aumentosScreen();
    static const ScreenDescription& tecnoScreen();
    static const ScreenDescription& medicalScreen();

    // Table builders: each stores fresh tables into its screen's fields, in declaration order.
    void cargarTablasWeapon();
    void cargarTablasArmor();
    void cargarTablasComputer();
    void cargarTablasVarios();
    void cargarTablasMagic();
    void cargarTablasAumentos();
    void cargarTipos();
    void cargarTablasTecno();
    void cargarTablasMedical();

    // Clear operations: destroy the screen's cards, found by name.
    void limpiarWeapon();
    void limpiarArmor();
    void limpiarComputer();
    void limpiarVarios();
    void limpiarMagic();
    void limpiarAumento();
    void limpiarTecno();
    void limpiarMedicalHibri();

    // Card builders and row filters, one family per screen.
    void crearArmas(const TableField& aux);
    void crearArmaFusion(const TableField& aux);
    bool comprobarPertenencia(const catalogue::ItemRow& aux) const;
    bool comprobarPertenenciaFusion(const catalogue::ItemRow& aux) const;

    void crearArmor(const TableField& aux);
    void crearArmorUpdate(const TableField& aux);
    bool comprobarPertenenciaArmor(const catalogue::ItemRow& aux, std::size_t levelColumn) const;

    void crearComputer(const TableField& aux);
    void crearComputerVarios(const TableField& aux);
    bool comprobarPertenenciaComputer(const catalogue::ItemRow& aux) const;

    void crearVarios1(const TableField& aux);
    void crearVarios2(const TableField& aux);
    bool comprobarPertenenciaVarios1(const catalogue::ItemRow& aux) const;
    bool comprobarPertenenciaVarios2(const catalogue::ItemRow& aux) const;

    void crearMagic1(const TableField& aux);
    void crearMagic2(const TableField& aux);
    bool comprobarPertenenciaMagic1(const catalogue::ItemRow& aux) const;

    bool comprobarPertenenciaAumentos(const catalogue::ItemRow& aux) const;
    bool comprobarPertenenciaTecno(const catalogue::ItemRow& aux) const;

    void crearMedicalHibri1(const TableField& aux);
    void crearMedicalHibri2(const TableField& aux);
    bool comprobarPertenenciaMedicalHibri1(const catalogue::ItemRow& aux) const;
    bool comprobarPertenenciaMedicalHibri2(const catalogue::ItemRow& aux) const;

    // What every screen's operations of one kind do, as its description says.
    void openScreen(const ScreenDescription& screen, void (GameManager::*builder)());
    void closeScreen(const ScreenDescription& screen, void (GameManager::*clear)());
    // Looks up the panel's selectors, clears the screen, then builds what the category
    // selector's index maps to; the heading and an index without a mapping build nothing.
    void select(const ScreenDescription& screen, void (GameManager::*clear)());
    [[nodiscard]] CardList cardList(const ScreenDescription& screen);
    void clearCards(const ScreenDescription& screen);
    void buildCards(const ScreenDescription& screen, const CardRules& rules, const TableField& aux,
                    const RowFilter& passes);
    // The level test on the screen's level selector, looked up afresh.
    [[nodiscard]] bool levelPasses(const ScreenDescription& screen, std::string_view cell, LevelForm form) const;
    // Stores a fresh table, in registry order, into each field that this table builder fills.
    void storeTablesOf(catalogue::TableBuilder builder);

    scene::Scene& scene_;
    scene::PlatformServices& platform_;
    TableOverrides overrides_;
    TableFields tables_;
    // Per card prefix, how many card numbers the screen's builds gave out since its last clear.
    std::map<std::string_view, int, std::less<>> cardsNumbered_;

    // Table fields, in declaration order.
    TableField advMeleeWeapons{tables_, "advMeleeWeapons"};
    TableField ammu{tables_, "ammu"};
    TableField basicMeleeWeapons{tables_, "basicMeleeWeapons"};
    TableField granadas{tables_, "granadas"};
    TableField heavyWeapons{tables_, "heavyWeapons"};
    TableField longArms{tables_, "longArms"};
    TableField smallArms{tables_, "smallArms"};
    TableField sniperWeapons{tables_, "sniperWeapons"};
    TableField solarianWeaponCrystal{tables_, "solarianWeaponCrystal"};
    TableField specialAmmunition{tables_, "specialAmmunition"};
    TableField specialWeapons{tables_, "specialWeapons"};
    TableField weaponsAccessories{tables_, "weaponsAccessories"};
    TableField fusionSeals{tables_, "fusionSeals"};
    TableField lightArmor{tables_, "lightArmor"};
    TableField heavyArmor{tables_, "heavyArmor"};
    TableField armorUpgrades{tables_, "armorUpgrades"};
    TableField computers{tables_, "computers"};
    TableField computerUpgrade{tables_, "computerUpgrade"};
    TableField computerModules{tables_, "computerModules"};
    TableField computerCountermeasures{tables_, "computerCountermeasures"};
    TableField drugsAndPoisons{tables_, "drugsAndPoisons"};
    TableField foodAndDrinks{tables_, "foodAndDrinks"};
    TableField personalItems{tables_, "personalItems"};
    TableField healingSerum{tables_, "healingSerum"};
    TableField tradeGoods{tables_, "tradeGoods"};
    TableField magicItems{tables_, "magicItems"};
    TableField spellAmpoules{tables_, "spellAmpoules"};
    TableField spellGems{tables_, "spellGems"};
    TableField augmentations{tables_, "augmentations"};
    TableField techItems{tables_, "techItems"};
    TableField medicalGear{tables_, "medicalGear"};
    TableField hybridItems{tables_, "hybridItems"};
};

}  // namespace quellarion::browser
