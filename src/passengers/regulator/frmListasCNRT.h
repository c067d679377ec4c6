#pragma once
// "Listas CNRT": the passenger lists the server builds and sends to the
// national regulator, one per dated service, searched by company, carrier,
// state and departure range and coloured by state; the server is asked to
// update, rectify or resend the current list, and the list's passengers,
// its send history with the regulator's replies and its PDF are reached
// from here. Opened modally by the services-on-sale board with Empresa.

#include <QString>

#include "ui/Ventana.h"
#include "ui/clsGrilla.h"

class CuadroCombo;
class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class fpDateTime;
class vaSpread;

class frmListasCNRT : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
public:
    explicit frmListasCNRT(QWidget* padre = nullptr);

    QString Empresa;
    // The last PDF written into the private temporary folder.
    QString ArchivoPdf;

    CuadroCombo* cmbEmpresa;
    QPushButton* cmdSeleccionarEmpresa;
    CuadroCombo* cmbEmpresaTransportista;
    QPushButton* cmdSeleccionarTrasportista;
    CuadroCombo* cmbEstadosLista;
    QCheckBox* chkListasAutomaticas;
    fpDateTime* Te_fec_desde;
    fpDateTime* TE_fec_hasta;
    fpDateTime* txtHoraDesde;
    fpDateTime* txtHoraHasta;
    QPushButton* cmdIgual;
    QPushButton* B_Buscar;
    vaSpread* grdListasCNRT;
    QLabel* lblBusqueda;
    QPushButton* cmdCopiarAlPortapapeles;
    QPushButton* cmdActualizarLista;
    QPushButton* cmdRectificarLista;
    QPushButton* cmdReenviarLista;
    QPushButton* cmdVerEstados;
    QPushButton* cmdImprimir;
    QPushButton* cmdMostrar;
    QPushButton* cmdVolver;
    QMenu* mnuPdf;
    QAction* mnuAbrir;
    QAction* mnuGuardar;
    QAction* mnuImprimir;

    bool ValidarFiltrosListas();
    void BuscarListasCNRT();
    void HabilitarAccionesLista();
    void cmdActualizarLista_Click();
    void cmdRectificarLista_Click();
    void cmdReenviarLista_Click();
    void cmdVerEstados_Click();
    void cmdMostrar_Click();
    void cmdImprimir_Click();
    void mnuGuardar_Click();
    // The current row's text of a column; empty without rows.
    QString Dato(const QString& columna) const;

protected:
    bool Form_Load() override;

private:
    enum class Accion { Actualizar, Rectificar, Reenviar };
    void CargarDisenoListas();
    void FormatearGrillaListas();
    void PintarEstadosListas();
    void AccionLista(Accion accion);
    int FilaActual() const;

    clsGrilla m_busqueda;
};
