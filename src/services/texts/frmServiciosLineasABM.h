#pragma once
// "Lineas de Servicios": one line of a company, added (TipoOperacion 0),
// its description modified (1) or read (2). A save writes Exito on the
// list that opened it.

#include "ui/Ventana.h"

class QGroupBox;
class QPushButton;
class fpText;

class frmServiciosLineasABM : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString Codigo MEMBER Codigo)
    Q_PROPERTY(QString Descripcion MEMBER Descripcion)
    Q_PROPERTY(int TipoOperacion MEMBER TipoOperacion)
public:
    enum Operacion { Agregar = 0, Modificar = 1, Consultar = 2 };

    explicit frmServiciosLineasABM(QWidget* padre = nullptr);
    ~frmServiciosLineasABM() override;

    QString Empresa;
    QString Codigo;
    QString Descripcion;
    int TipoOperacion = Agregar;

    QGroupBox* fraTextos;
    fpText* txtCodigo;
    fpText* txtDescripcion;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    QPushButton* cmdVolver;

    bool ValidarDatos();
    bool Grabar();

protected:
    bool Form_Load() override;

private:
    void Salir(bool exito);
    bool Rechazar(const QString& mensaje, QWidget* campo);
};
