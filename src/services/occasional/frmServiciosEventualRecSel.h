#pragma once
// Picks the route and journey of an occasional service among the pairs the
// server found; the answer goes into the caller's RutaCreada and RecorridoCreado.

#include <QList>
#include <QPair>

#include "ui/Ventana.h"

class QComboBox;
class QLabel;
class QPushButton;
class vaSpread;

class frmServiciosEventualRecSel : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(bool Generacion MEMBER Generacion)
public:
    explicit frmServiciosEventualRecSel(QWidget* padre = nullptr);

    QString Empresa;
    bool Generacion = false;

    Q_INVOKABLE void BorrarRecorridos();
    Q_INVOKABLE void AgregarRecorrido(const QString& ruta, const QString& recorrido);

    QLabel* lblTitulo;
    QComboBox* cmbRecorridos;
    vaSpread* grdRecorrido;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

protected:
    bool Form_Load() override;

private:
    void cmbRecorridos_Click();
    void cmdAceptar_Click();

    QList<QPair<QString, QString>> m_pares;
};
