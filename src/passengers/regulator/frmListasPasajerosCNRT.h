#pragma once
// "Lista de Pasajeros": the passengers one regulator list declared, under
// the trip data of the list. It only reads. Opened modally by the regulator
// lists window with ServicioID and the list's data.

#include <QString>

#include "DatosListaCNRT.h"
#include "ui/clsGrilla.h"

class QLabel;
class QLineEdit;
class QPushButton;
class vaSpread;

class frmListasPasajerosCNRT : public DatosListaCNRT {
    Q_OBJECT
    Q_PROPERTY(qint64 ServicioID MEMBER ServicioID)
    Q_PROPERTY(QString ListaNro MEMBER ListaNro)
    Q_PROPERTY(QString NroCNRT MEMBER NroCNRT)
    Q_PROPERTY(QString ClaseModalidad MEMBER ClaseModalidad)
    Q_PROPERTY(QString FechaInicio MEMBER FechaInicio)
    Q_PROPERTY(QString FechaFin MEMBER FechaFin)
    Q_PROPERTY(QString Categoria MEMBER Categoria)
    Q_PROPERTY(QString Origen MEMBER Origen)
    Q_PROPERTY(QString Destino MEMBER Destino)
    Q_PROPERTY(QString Dominio MEMBER Dominio)
    Q_PROPERTY(QString IdOperador MEMBER IdOperador)
public:
    explicit frmListasPasajerosCNRT(QWidget* padre = nullptr);

    qint64 ServicioID = 0;
    QString ListaNro, NroCNRT, ClaseModalidad, FechaInicio, FechaFin, Categoria, Origen, Destino, Dominio, IdOperador;

    QLineEdit* txtListaNro;
    QLineEdit* txtNroCNRT;
    QLineEdit* txtClaseModalidad;
    QLineEdit* txtFechaInicio;
    QLineEdit* txtFechaFin;
    QLineEdit* txtCategoria;
    QLineEdit* txtOrigen;
    QLineEdit* txtDestino;
    QLineEdit* txtDominio;
    QLineEdit* txtIdOperador;
    vaSpread* grdPasajerosCNRT;
    QLabel* lblBusqueda;
    QLabel* Label12;
    QPushButton* cmdCopiarAlPortapapeles;
    QPushButton* cmdVolver;

protected:
    bool Form_Load() override;

private:
    void CargarPasajerosLista();
    void FormatearGrillaPasajeros();

    clsGrilla m_busqueda;
};
