#pragma once
// Picks the route of an occasional service among the routes the server
// found; the answer goes into the caller's RutaCreada.

#include <QStringList>

#include "ui/Ventana.h"

class QComboBox;
class QPushButton;
class vaSpread;

class frmServiciosEventualRutaSel : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
public:
    explicit frmServiciosEventualRutaSel(QWidget* padre = nullptr);

    QString Empresa;

    Q_INVOKABLE void BorrarRutas();
    Q_INVOKABLE void AgregarRuta(const QString& ruta);

    QComboBox* cmbRutas;
    vaSpread* grdRuta;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

protected:
    bool Form_Load() override;

private:
    void cmbRutas_Click();
    void cmdAceptar_Click();

    QStringList m_rutas;
};
