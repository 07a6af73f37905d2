#pragma once

#include "browser/card_list.h"
#include "browser/table_builders.h"
#include "catalogue/item_table.h"
#include "scene/platform.h"
#include "scene/ref.h"
#include "scene/scene.h"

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
    GameManager(scene::Scene& scene, scene::PlatformServices& platform, TableBuilders tables = {});

    // Scene references, in the order the layout fills them.
    scene::Ref canvasInicio;
    scene::Ref canvasMenu;
    scene::Ref canvasMensaje;
    scene::Ref canvasAboutUs;
    scene::Ref canvasWeapons;
    scene::Ref templateWeapon;
    scene::Ref padreWeapon;
    scene::Ref canvasArmor;
    scene::Ref templateArmor;
    scene::Ref templateArmorUpgrade;
    scene::Ref padreArmor;
    scene::Ref canvasComputer;
    scene::Ref templateComputer;
    scene::Ref templateComputerVarios;
    scene::Ref padreComputer;
    scene::Ref canvasVarios;
    scene::Ref templateVarios1;
    scene::Ref templateVarios2;
    scene::Ref padreVarios;
    scene::Ref canvasMagic;
    scene::Ref templateMagic;
    scene::Ref padreMagic;
    scene::Ref canvasAumento;
    scene::Ref templateAumento;
    scene::Ref padreAumento;
    scene::Ref canvasTecno;
    scene::Ref templateTecno;
    scene::Ref padreTecno;
    scene::Ref canvasMedicalHibri;
    scene::Ref templateMedicalHibri1;
    scene::Ref templateMedicalHibri2;
    scene::Ref padreMedicalHibri;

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

    void openScreen(const scene::Ref& panel, const char* panelName, void (GameManager::*builder)());
    void closeScreen(const scene::Ref& panel, const char* panelName, void (GameManager::*clear)());
    // A select operation's first steps: look up the panel's selectors, clear the screen,
    // then read the category selector's index.
    int chosenCategory(const scene::Ref& panel, const char* panelName, void (GameManager::*clear)());
    [[nodiscard]] CardList cardList(const scene::Ref& cardTemplate, const scene::Ref& container,
                                    std::string_view prefix) const;

    scene::Scene& scene_;
    scene::PlatformServices& platform_;
    TableBuilders builders_;

    // Table fields, in declaration order.
    TableField advMeleeWeapons;
    TableField ammu;
    TableField basicMeleeWeapons;
    TableField granadas;
    TableField heavyWeapons;
    TableField longArms;
    TableField smallArms;
    TableField sniperWeapons;
    TableField solarianWeaponCrystal;
    TableField specialAmmunition;
    TableField specialWeapons;
    TableField weaponsAccessories;
    TableField fusionSeals;
    TableField lightArmor;
    TableField heavyArmor;
    TableField armorUpgrades;
    TableField computers;
    TableField computerUpgrade;
    TableField computerModules;
    TableField computerCountermeasures;
    TableField drugsAndPoisons;
    TableField foodAndDrinks;
    TableField personalItems;
    TableField healingSerum;
    TableField tradeGoods;
    TableField magicItems;
    TableField spellAmpoules;
    TableField spellGems;
    TableField augmentations;
    TableField techItems;
    TableField medicalGear;
    TableField hybridItems;
};

}  // namespace quellarion::browser
