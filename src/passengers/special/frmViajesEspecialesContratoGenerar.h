#pragma once
// "Viajes Especiales - Generación": the services a special-trip contract
// plans and, on "Aceptar", their generation as dated services by the
// database; once generated (or when opened to consult) each row shows the
// company, code and date of its service.

#include <QHash>

#include "ui/Ventana.h"

class QPushButton;
class vaSpread;

class frmViajesEspecialesContratoGenerar : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString TipoOperacion MEMBER TipoOperacion)
    Q_PROPERTY(QString ContratoId MEMBER ContratoId)
    Q_PROPERTY(QString ContratoCodigo MEMBER ContratoCodigo)
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(bool Exito MEMBER Exito)
public:
    explicit frmViajesEspecialesContratoGenerar(QWidget* padre = nullptr);

    QString TipoOperacion;   // "A" generate, "C" consult
    QString ContratoId, ContratoCodigo, Empresa;
    bool Exito = false;

    vaSpread* grServicios;
    QPushButton* cmdCopiarAlPortapapeles;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    QPushButton* cmdVolver;

    // "Aceptar".
    void Generar();
    void CargarServicios();

    // The 21 headers the grid is designed with, in order.
    static const QStringList& Encabezados();
    int Columna(const QString& encabezado) const;

protected:
    bool Form_Load() override;

private:
    void FormatearGrilla();
    void MostrarGenerados();

    QHash<QString, int> m_columnas;
};
