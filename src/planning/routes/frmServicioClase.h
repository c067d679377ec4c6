#pragma once
// The class of a service derived from another (split, additional or
// occasional): shows the source service's class, offers the company's
// classes and returns the chosen one in ServicioClase.

#include <QString>

#include "ui/Ventana.h"

class CuadroCombo;
class QLabel;
class QPushButton;
class fpText;

class frmServicioClase : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString ServicioClaseOriginal MEMBER ServicioClaseOriginal)
    Q_PROPERTY(QString TipoOperacion MEMBER TipoOperacion)
    Q_PROPERTY(QString ServicioClase READ GetServicioClase)
    Q_PROPERTY(bool PermisoModificarClase MEMBER PermisoModificarClase)
public:
    explicit frmServicioClase(QWidget* padre = nullptr);

    QString Empresa;
    QString ServicioClaseOriginal;
    QString TipoOperacion; // "AD" additional, "EV" occasional, "DD" split
    bool PermisoModificarClase = false;
    QString GetServicioClase() const { return ServicioClase; }

    QLabel* lblServicioClaseOriginal;
    fpText* txtServicioClaseOriginal;
    QLabel* lblServicioClaseNueva;
    CuadroCombo* cmbServicioClase;
    QPushButton* cmdSeleccionarServicioClase;
    QPushButton* cmdAgregar;
    QPushButton* cmdCancelar;

    bool Design() override;

private:
    void Aceptar();
    QString ServicioClase;
};
