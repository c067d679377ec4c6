#pragma once
// "Alarmas": the alarms of a company's agencies (kind 0), staff (1) or buses
// (2) raised within a date range, solved or not. Opening marks the user's
// alarms seen; the list prints, and an agency's missing-ticket alarm (code
// "9") opens its detail. Opened modally by the staff and bus registers.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include "ui/Ventana.h"
#include "ui/clsGrilla.h"

class QCheckBox;
class QLabel;
class QPushButton;
class fpDateTime;
class vaSpread;

class frmAlarmas : public Ventana {
    Q_OBJECT
    Q_PROPERTY(int TipoAlarma MEMBER TipoAlarma)
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Usuario MEMBER Usuario)
    Q_PROPERTY(QString AgenciaAdministradora MEMBER AgenciaAdministradora)
    Q_PROPERTY(QObject* ClaseAplicacion MEMBER ClaseAplicacion)
    Q_PROPERTY(QVariant ObjetoCrystal MEMBER ObjetoCrystal)
public:
    explicit frmAlarmas(QWidget* padre = nullptr);

    int TipoAlarma = 0;
    QString Empresa;
    QString Usuario;
    QString AgenciaAdministradora;
    QObject* ClaseAplicacion = nullptr;
    QVariant ObjetoCrystal;

    fpDateTime* fpFechaDesde;
    fpDateTime* fpFechaHasta;
    QPushButton* cmdIgual;
    QCheckBox* chkSolucionado;
    QPushButton* cmdBuscar;
    QPushButton* cmdDetalle;
    vaSpread* grdAlarmas;
    QLabel* lblBusqueda;
    QPushButton* cmdImprimir;
    QPushButton* cmdVolver;

    void Buscar();
    void Imprimir();
    void Detalle();

protected:
    bool Form_Load() override;

private:
    ClsAplicacion* App();
    // The range's ends as the calls carry them ("mm/dd/yyyy 00:01", "... 23:59").
    QString Desde() const;
    QString Hasta() const;
    QString Solucionado() const;
    void FormatearGrilla();
    void MostrarDetalle(int fila);
    QString Dato(const char* columna, int fila) const;

    clsGrilla m_busqueda;
};
