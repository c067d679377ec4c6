#pragma once
// The list of one checking area of a head office: the departures of a time
// window with the time suggested for the area, and the confirmation of the
// chosen one. The gatehouse list also shows the other areas' states and
// prints the drivers' alcohol-test form; it dispatches only a departure
// that lacks nothing (its checks confirmed, its alcohol test recorded and
// within the company's limit), unless the user's special right passes over
// what is missing, which the server records.

#include "ListaControlesSalida.h"

class QCheckBox;
class QGroupBox;
class QPushButton;

class frmControlesSalidaPorArea : public ListaControlesSalida {
    Q_OBJECT
    Q_PROPERTY(QString Area MEMBER Area)
    Q_PROPERTY(qint64 BackColorGrilla MEMBER BackColorGrilla)
public:
    explicit frmControlesSalidaPorArea(QWidget* padre = nullptr);
    ~frmControlesSalidaPorArea() override;

    enum : int {
        kColId = 1, kColFechaSugerida = 8, kColConf = 9, kColRegistro = 12, kColConductores = 13, kColT = 14,
        kColL = 15, kColS = 16, kColFalta = 17, kColumnas = 17
    };

    QString Area;
    qint64 BackColorGrilla = 0xFFFFFF;
    bool EsCabeceraDeTrafico = false;
    // May dispatch at the gatehouse a departure that is not ready.
    bool PermisoEspecial = false;

    bool Design() override;
    void FormatearGrilla();
    void CargarGrilla();

    QGroupBox* fraComandos;
    QPushButton* cmdConfirmar;
    QPushButton* cmdImprimir;
    QPushButton* cmdCargarDatosAlcoholemia;
    QPushButton* cmdCancelar;
    QGroupBox* fmrBusqueda;
    QCheckBox* chkMostrarConfirmados;

    void cmdBuscar_Click();
    void cmdConfirmar_Click();
    void cmdImprimir_Click();
    void cmdCargarDatosAlcoholemia_Click();

protected:
    bool Form_Load() override;

private:
    void ImprimirPlanillaAlcoholemia(const QString& servicioId);

};
