#pragma once
// The departure-controls board: for one head office, one company or all,
// and a window of at most three days, each departure with its bus and the
// suggested time, confirmation, time and user of the four checking areas.

#include <QDateTime>
#include <optional>

#include "ListaControlesSalida.h"

class QGroupBox;
class QPushButton;

class frmControlesSalida : public ListaControlesSalida {
    Q_OBJECT
public:
    explicit frmControlesSalida(QWidget* padre = nullptr);
    ~frmControlesSalida() override;

    // Grid columns.
    enum : int {
        kColId = 1, kColEmpresa = 2, kColServicio = 3, kColFecha = 4, kColOrigen = 5, kColIntEmpresa = 6, kColUnidad = 7,
        kColTaller = 8, kColSuministros = 12, kColLimpieza = 16, kColPorteria = 20,
        kColTallerId = 24, kColSuministrosId = 25, kColLimpiezaId = 26, kColPorteriaId = 27, kColumnas = 27
    };

    struct Busqueda {
        QString empresa, cabecera;
        QDateTime desde, hasta;
    };

    bool Design() override;
    void CargarGrilla(const std::optional<Busqueda>& anterior = std::nullopt);

    bool EsCabeceraDeTrafico = false;
    std::optional<Busqueda> UltimaBusqueda;
    QString CabeceraBuscada;

    QGroupBox* fraFiltros;
    QGroupBox* fraComandos;
    QPushButton* cmdImprimir;
    QPushButton* cmdVisualizar;
    QPushButton* cmdPorteria;
    QPushButton* cmdLimpieza;
    QPushButton* cmdSuministros;
    QPushButton* cmdTaller;
    QPushButton* cmdModificar;
    QPushButton* cmdCancelar;
    QPushButton* cmdCopiarAlPortapapeles;

    // The commands.
    void cmdBuscar_Click();
    void cmdModificar_Click();
    void AbrirArea(const QString& area);
    void cmdVisualizar_Click();
    void cmdImprimir_Click();

protected:
    bool Form_Load() override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void FormatearGrilla();
    void Refrescar();

    bool m_disenado = false;
};
