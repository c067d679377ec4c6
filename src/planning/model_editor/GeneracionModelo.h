#pragma once
// The generations of the model editor: the current one (4) and the two that
// installations still open for the models made with them (2 and 3). They
// share the window, its fields, checks and commands; each differs in what
// this table holds.

#include <QString>
#include <array>

struct GeneracionModelo {
    int Numero = 4;
    QString Titulo;                // the caption
    bool UsaTitulo = true;         // the caller's Titulo replaces it
    QString Diseno;                // design procedure
    // How the running days are kept: one string of 31 marks per month for
    // every year (sent inside the save call), or one per month of each
    // calendar year of the period (one batch row per year).
    enum class Dias { PorMes, PorAnio } Calendario = Dias::PorAnio;
    QString ConsultaCalendario;    // the calendar's view switch
    QString Grabar;                // save procedure
    int ArgumentosGrabar = 0;      // its argument count
    // Fare type, automatic passenger list and operator id, departure
    // number, automatic sale, pre-link and municipal services.
    bool CamposActuales = true;
    // The discounts fold to two rows and unfold by a click on their title,
    // which locks the period and the agreed hours meanwhile.
    bool DescuentosPlegables = false;
    // Minimum widths of the discount grid's columns 1 to 4 (0: as loaded).
    std::array<double, 4> AnchosDescuentos{};
    // A seat map with qualities of its own refuses a legal quality on the model too.
    bool LegalConPlanoCalificado = false;

    static const GeneracionModelo& De(int numero);
    static const GeneracionModelo& Actual() { return De(4); }
};
