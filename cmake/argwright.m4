# argwright.m4: finding argwright from a configure script.
#
# ARGWRIGHT_PROG([MINIMUM-VERSION])
# ---------------------------------
# Looks for argwright on the PATH (or takes the ARGWRIGHT variable the user
# sets) and, when MINIMUM-VERSION is given, checks that `argwright
# --version' reports that version or a later one.  ARGWRIGHT is substituted.
# When no suitable argwright is there, configure still succeeds with a
# warning and ARGWRIGHT runs argwright through automake's `missing' script:
# a build from a tarball that ships the generated parsers does not need
# argwright, and one that must write them again stops saying that
# argwright is missing.
AC_DEFUN([ARGWRIGHT_PROG],
[m4_ifdef([AM_MISSING_HAS_RUN], [AC_REQUIRE([AM_MISSING_HAS_RUN])])dnl
AC_ARG_VAR([ARGWRIGHT], [the argwright command])dnl
AC_PATH_PROG([ARGWRIGHT], [argwright])
argwright_usable=no
if test -n "$ARGWRIGHT"; then
  m4_ifval([$1],
  [AC_MSG_CHECKING([whether $ARGWRIGHT is version $1 or later])
  argwright_version=`$ARGWRIGHT --version 2>/dev/null | sed -n '1s/^.* //p'`
  AS_VERSION_COMPARE([$argwright_version], [$1],
    [AC_MSG_RESULT([no, $argwright_version])
     AC_MSG_WARN([argwright $argwright_version is older than $1])],
    [AC_MSG_RESULT([yes, $argwright_version])
     argwright_usable=yes],
    [AC_MSG_RESULT([yes, $argwright_version])
     argwright_usable=yes])],
  [argwright_usable=yes])
else
  AC_MSG_WARN([argwright was not found])
fi
if test "$argwright_usable" = no; then
  AC_MSG_WARN([argwright m4_ifval([$1], [$1 or later ])is needed to write the command-line parsers again; the shipped ones are used as they are])
  ARGWRIGHT="${am_missing_run}argwright"
fi
AC_SUBST([ARGWRIGHT])dnl
])
