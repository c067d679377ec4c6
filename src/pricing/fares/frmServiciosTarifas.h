#pragma once
// "Servicios Tarifas": the fares of one dated service for a stretch between
// two stops of its journey when sold by one agency. Opened modally by the
// services-on-sale board with EmpresaServicio, Camino, Fecha (as the board
// shows it, day first) and Servicio; it only reads and closes itself.

#include <QColor>
#include <QString>
#include <memory>

#include "clsTarifas.h"
#include "ui/Ventana.h"
#include "ui/clsGrilla.h"

class CuadroCombo;
class QLabel;
class QLineEdit;
class QPushButton;
class vaSpread;

class frmServiciosTarifas : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString EmpresaServicio MEMBER EmpresaServicio)
    Q_PROPERTY(QString Servicio MEMBER Servicio)
    Q_PROPERTY(QString Camino MEMBER Camino)
    Q_PROPERTY(QString Fecha MEMBER Fecha)
public:
    explicit frmServiciosTarifas(QWidget* padre = nullptr);

    QString EmpresaServicio;
    QString Servicio;
    QString Camino;
    QString Fecha;

    void Buscar();
    // Back to ready to search; with limpiar the three combos are emptied too.
    void Reiniciar(bool limpiar);
    const clsTarifas* TarifasActuales() const { return m_tarifas.get(); }

    QLineEdit* txtEmpresa;
    QLineEdit* txtServicio;
    QLineEdit* txtFecha;
    QLineEdit* txtHora;
    CuadroCombo* cboParadaOrigen;
    CuadroCombo* cboParadaDestino;
    CuadroCombo* cboAgencias_Items;
    QPushButton* cmdParadaOrigen;
    QPushButton* cmdParadaDestino;
    QPushButton* cmdSeleccionarAgencia;
    QPushButton* cmdBuscar;
    QPushButton* cmdLimpiar;
    QLabel* lblBusquedaTarifas;
    vaSpread* grdTarifas;
    QLabel* lblGrilla;
    QPushButton* cmdCopiarAlPortapapeles;
    QPushButton* cmdVolver;

protected:
    bool Form_Load() override;

private:
    void Colorear(CuadroCombo* combo, const QColor& color);
    void ElegidoEn(CuadroCombo* combo);

    std::unique_ptr<clsTarifas> m_tarifas;
    clsGrilla m_busqueda;
    QColor m_requerido;
    QColor m_valido;
};
